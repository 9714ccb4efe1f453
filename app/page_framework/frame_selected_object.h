#pragma once
// An editor of one or several selected model objects (loops, devices, channels, zones,
// address-book entries): a title strip above a body holding the editor's controls. The list
// of linked objects is ordered; the first is the reference the others are compared with
// (see multi_object_binding.h). The editor never owns the objects.
#include "app/page_framework/tavrin_frame.h"

#include <QList>

class QFrame;
class QLabel;
class TNamed;
class TlanguageMngr;

class TFrameSelectedObject : public TTavrinFrame
{
    Q_OBJECT

public:
    explicit TFrameSelectedObject(QWidget* parent = nullptr);

    virtual void CaricaLingua() = 0;
    virtual void DataToForm() = 0;
    virtual void FormToData() = 0;
    virtual void FrameShow(TTavrinFrame* Sender);
    virtual void FrameHide(TTavrinFrame* Sender);
    virtual void SetTitle(const QString& title);
    QString Title() const;

    // Not virtual: an editor hosting sub-editors passes the manager on itself.
    void LinkLangMngr(const TlanguageMngr* LangToLink);
    // Shows the title strip or not; a body size above 0 (with the title shown) becomes the body
    // height that expanding restores; whether a click on the title collapses the body.
    void InitBehaviour(bool TitleVisible, int BodySize, bool BodyCanHideFlag);
    // Appends the object. Raises a QvException, leaving the list as it was, when it is linked
    // already.
    void LinkObject(TNamed* obj);
    // Removes the object. Raises a QvException, leaving the list as it was, when it is not linked.
    void DetachObject(TNamed* obj);
    // The same for slots of pages: a refusal is shown in an error box instead of raised.
    // Returns whether the list changed.
    bool TryLinkObject(TNamed* obj);
    bool TryDetachObject(TNamed* obj);
    const QList<TNamed*>& linkedObjectsList() const { return FlinkedObjectsList; }
    // Forgets every linked object (its page is closing).
    void UnlinkAll() { FlinkedObjectsList.clear(); }

    // The title was clicked: collapses or expands the body when it may hide.
    void ToggleBody();
    bool BodyCollapsed() const;

    QFrame* pnlContainer;
    QLabel* pnlSelObjName;
    QWidget* pnlSelObjBody;
    int initialBodySize = 0;  // 0: the body's natural height
    bool BodyCanHide = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    const TlanguageMngr* linkedLang = nullptr;

private:
    QList<TNamed*> FlinkedObjectsList;
};
