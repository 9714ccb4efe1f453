/*
 * Builds an editor frame: a bold title label above a body widget inside a styled frame, followed
 * by a stretch that keeps the frame at its natural height at the top. Mouse releases on the title
 * label reach this object's event filter, which calls ToggleBody. ToggleBody hides the body or
 * shows it again at initialBodySize. InitBehaviour sets whether hiding is allowed, so it must run
 * before ToggleBody can have any effect. LinkObject and DetachObject keep the list of linked
 * objects free of duplicates and of unknown removals by throwing QvException. The Try variants run
 * them inside RunShowingFailure with the linked language.
 */
#include "app/page_framework/frame_selected_object.h"

#include "app/page_framework/shown_failure.h"
#include "common/settings/qv_exception.h"
#include "common/xml/named.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

TFrameSelectedObject::TFrameSelectedObject(QWidget* parent)
    : TTavrinFrame(parent),
      pnlContainer(new QFrame(this)),
      pnlSelObjName(new QLabel(pnlContainer)),
      pnlSelObjBody(new QWidget(pnlContainer))
{
    pnlContainer->setObjectName(QStringLiteral("pnlContainer"));
    pnlContainer->setFrameShape(QFrame::StyledPanel);
    pnlSelObjName->setObjectName(QStringLiteral("pnlSelObjName"));
    pnlSelObjName->setAutoFillBackground(true);
    pnlSelObjName->setBackgroundRole(QPalette::Mid);
    pnlSelObjName->setMargin(3);
    QFont titleFont = pnlSelObjName->font();
    titleFont.setBold(true);
    pnlSelObjName->setFont(titleFont);
    // Without this filter a click on the title never reaches eventFilter, and nothing in the user
    // interface calls ToggleBody.
    pnlSelObjName->installEventFilter(this);
    pnlSelObjBody->setObjectName(QStringLiteral("pnlSelObjBody"));

    auto* containerLayout = new QVBoxLayout(pnlContainer);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    containerLayout->setSpacing(0);
    containerLayout->addWidget(pnlSelObjName);
    containerLayout->addWidget(pnlSelObjBody);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pnlContainer);
    // The trailing stretch takes any extra height, so the container does not grow when the editor
    // is taller than its content.
    layout->addStretch(1);

    connect(this, &TTavrinFrame::OnShow, this, [this](TTavrinFrame* sender) { FrameShow(sender); });
    connect(this, &TTavrinFrame::OnHide, this, [this](TTavrinFrame* sender) { FrameHide(sender); });
}

void TFrameSelectedObject::FrameShow(TTavrinFrame* /*Sender*/) {}

void TFrameSelectedObject::FrameHide(TTavrinFrame* /*Sender*/) {}

void TFrameSelectedObject::SetTitle(const QString& title)
{
    pnlSelObjName->setText(title);
}

QString TFrameSelectedObject::Title() const
{
    return pnlSelObjName->text();
}

void TFrameSelectedObject::LinkLangMngr(const TlanguageMngr* LangToLink)
{
    linkedLang = LangToLink;
}

void TFrameSelectedObject::InitBehaviour(bool TitleVisible, int BodySize, bool BodyCanHideFlag)
{
    pnlSelObjName->setVisible(TitleVisible);
    BodyCanHide = BodyCanHideFlag;
    // A size is taken only when the title shows and the size is positive. Otherwise
    // initialBodySize and any fixed height keep their previous values; for example
    // InitBehaviour(true, 0, true) changes only the hiding flag and the title's visibility.
    if (TitleVisible && BodySize > 0) {
        initialBodySize = BodySize;
        // A collapsed body is not resized now; ToggleBody applies initialBodySize when it expands
        // the body.
        if (!BodyCollapsed())
            pnlSelObjBody->setFixedHeight(BodySize);
    }
}

bool TFrameSelectedObject::BodyCollapsed() const
{
    // isHidden reads the body's own hide flag, so the body counts as open even while the whole
    // editor is not on screen.
    return pnlSelObjBody->isHidden();
}

void TFrameSelectedObject::ToggleBody()
{
    if (!BodyCanHide)
        return;
    if (BodyCollapsed()) {
        // With initialBodySize at 0 no height is forced, and the body comes back at whatever
        // height it had before.
        if (initialBodySize > 0)
            pnlSelObjBody->setFixedHeight(initialBodySize);
        pnlSelObjBody->show();
    } else {
        pnlSelObjBody->hide();
    }
}

bool TFrameSelectedObject::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pnlSelObjName && event->type() == QEvent::MouseButtonRelease)
        ToggleBody();
    // The event is passed on rather than consumed, so the label still receives the release after
    // the toggle.
    return TTavrinFrame::eventFilter(watched, event);
}

void TFrameSelectedObject::LinkObject(TNamed* obj)
{
    // contains compares pointers, so the same object is refused a second time; the object's name
    // only appears in the message.
    if (FlinkedObjectsList.contains(obj)) {
        throw QvException(QStringLiteral("Exception!! [TFrameSelectedObject.LinkObject] Object") + obj->name()
                          + QStringLiteral(" Already contained!!"));
    }
    FlinkedObjectsList.append(obj);
}

void TFrameSelectedObject::DetachObject(TNamed* obj)
{
    // removeOne removes the first match. Because LinkObject forbids duplicates, that is the
    // object's only entry, and a false return means the object was never linked.
    if (!FlinkedObjectsList.removeOne(obj)) {
        throw QvException(QStringLiteral("Exception!! TFrameSelectedObject.DetachObject] Object ") + obj->name()
                          + QStringLiteral(" Not contained!!"));
    }
}

bool TFrameSelectedObject::TryLinkObject(TNamed* obj)
{
    return RunShowingFailure(linkedLang, [this, obj] { LinkObject(obj); });
}

bool TFrameSelectedObject::TryDetachObject(TNamed* obj)
{
    return RunShowingFailure(linkedLang, [this, obj] { DetachObject(obj); });
}
