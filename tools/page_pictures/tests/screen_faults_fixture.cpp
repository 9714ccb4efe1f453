/*
 * Looks over a pictured widget and every visible widget below it for faults a picture would show:
 * texts with "§" or the missing-string marker, captioned buttons with neither text nor icon, and
 * visible input fields whose caption label is blank. Each fault is keyed by the widget's name and
 * a description and keeps the pictures it was seen on, so one report line covers a fault many
 * pictures share. Look records faults under the picture's file; Report lists them in key order.
 */
#include "tools/page_pictures/tests/screen_faults_fixture.h"

#include "tools/page_pictures/page_picture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>

namespace {
// Rows of a list looked at per level: enough for every caption a page builds.
constexpr int kRowsLooked = 200;
// Further pictures named in the report for a fault many pictures show.
constexpr std::size_t kOtherPicturesListed = 3;

// An unnamed widget is reported by its class name, so unnamed widgets of one class with the same
// fault share one entry.
QString Name(const QWidget& widget)
{
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className()) : widget.objectName();
}
} // namespace

void ScreenFaults::Look(const PagePicture& picture, QWidget& shown)
{
    where_ = picture.file;
    QList<QWidget*> widgets = shown.findChildren<QWidget*>();
    // findChildren leaves out the widget itself, so it is put first.
    widgets.prepend(&shown);
    for (QWidget* widget : widgets) {
        if (widget->isVisible())
            LookAt(*widget);
    }
}

void ScreenFaults::Fault(const QWidget& widget, const QString& what)
{
    std::vector<QString>& pictures = found_[Name(widget) + u' ' + what];
    // Repeated finds within one Look call add that picture only once.
    if (pictures.empty() || pictures.back() != where_)
        pictures.push_back(where_);
}

QString ScreenFaults::Report() const
{
    // A fault seen on 5 pictures prints the first, ", and on 4 more:", the next 3, then " ...".
    QString report = QStringLiteral("%1 faults:\n").arg(found_.size());
    for (const auto& [fault, pictures] : found_) {
        report += pictures.front() + u' ' + fault;
        if (pictures.size() > 1)
            report += QStringLiteral(", and on %1 more:").arg(pictures.size() - 1);
        for (std::size_t other = 1; other < pictures.size() && other <= kOtherPicturesListed; ++other)
            report += u' ' + pictures[other];
        if (pictures.size() > 1 + kOtherPicturesListed)
            report += QStringLiteral(" ...");
        report += u'\n';
    }
    return report;
}

void ScreenFaults::Text(const QWidget& widget, const QString& text)
{
    if (text.contains(u'§') || text.contains(QLatin1StringView("STRING NOT PRESENT IN LCD FILE")))
        Fault(widget, QStringLiteral("shows \"%1\"").arg(text));
}

void ScreenFaults::Model(const QAbstractItemView& view, const QAbstractItemModel& model, const QModelIndex& parent, int depth)
{
    // Header texts are read only at the top level; children are followed from column 0 down to the
    // root's grandchildren, at most kRowsLooked rows per level.
    for (int column = 0; column < model.columnCount(parent); ++column) {
        if (depth == 0)
            Text(view, model.headerData(column, Qt::Horizontal).toString());
        for (int row = 0; row < std::min(model.rowCount(parent), kRowsLooked); ++row) {
            const QModelIndex index = model.index(row, column, parent);
            Text(view, index.data().toString());
            if (column == 0 && depth < 2)
                Model(view, model, index, depth + 1);
        }
    }
}

void ScreenFaults::Captions(const QLayout& layout)
{
    // A missing or non-label widget never counts as a blank caption.
    const auto blank = [](const QWidget* widget) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        return label != nullptr && label->isVisible() && label->text().trimmed().isEmpty() && label->pixmap().isNull();
    };
    const auto field = [](const QWidget* widget) {
        return widget != nullptr && widget->isVisible()
               && (qobject_cast<const QAbstractSpinBox*>(widget) != nullptr || qobject_cast<const QComboBox*>(widget) != nullptr
                   || qobject_cast<const QLineEdit*>(widget) != nullptr);
    };
    // In a form each row's label and field are compared; in a grid each cell is compared with the
    // cell to its left, so a field in column 0 is never checked.
    if (const auto* form = qobject_cast<const QFormLayout*>(&layout)) {
        for (int row = 0; row < form->rowCount(); ++row) {
            const QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole);
            const QLayoutItem* input = form->itemAt(row, QFormLayout::FieldRole);
            if (label != nullptr && input != nullptr && field(input->widget()) && blank(label->widget()))
                Fault(*input->widget(), QStringLiteral("has a blank caption"));
        }
    } else if (const auto* grid = qobject_cast<const QGridLayout*>(&layout)) {
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 1; column < grid->columnCount(); ++column) {
                const QLayoutItem* input = grid->itemAtPosition(row, column);
                const QLayoutItem* label = grid->itemAtPosition(row, column - 1);
                // label != input skips an item that spans both cells, which itemAtPosition returns
                // for each.
                if (input != nullptr && label != nullptr && label != input && field(input->widget()) && blank(label->widget()))
                    Fault(*input->widget(), QStringLiteral("has a blank caption"));
            }
        }
    }
}

void ScreenFaults::Button(const QAbstractButton& button)
{
    const auto* tool = qobject_cast<const QToolButton*>(&button);
    // Check boxes and arrow tool buttons need no caption.
    const bool captioned = qobject_cast<const QPushButton*>(&button) != nullptr || qobject_cast<const QRadioButton*>(&button) != nullptr
                           || (tool != nullptr && tool->arrowType() == Qt::NoArrow);
    if (captioned && button.text().trimmed().isEmpty() && button.icon().isNull())
        Fault(button, QStringLiteral("has neither text nor picture"));
}

void ScreenFaults::LookAt(QWidget& widget)
{
    if (const auto* label = qobject_cast<QLabel*>(&widget))
        Text(widget, label->text());
    if (const auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        Text(widget, button->text());
        Button(*button);
    }
    if (const auto* group = qobject_cast<QGroupBox*>(&widget))
        Text(widget, group->title());
    if (const auto* tabs = qobject_cast<QTabBar*>(&widget)) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (tabs->isTabVisible(tab))
                Text(widget, tabs->tabText(tab));
        }
    }
    if (const auto* combo = qobject_cast<QComboBox*>(&widget)) {
        for (int item = 0; item < combo->count(); ++item)
            Text(widget, combo->itemText(item));
    }
    // Header views are left out; their texts come through headerData at depth 0.
    if (const auto* view = qobject_cast<QAbstractItemView*>(&widget);
        view != nullptr && qobject_cast<const QHeaderView*>(view) == nullptr && view->model() != nullptr)
        Model(*view, *view->model(), view->rootIndex(), 0);
    if (widget.layout() != nullptr) {
        Captions(*widget.layout());
        // findChildren on the layout reaches nested layouts at any depth, each checked on its own.
        for (const QLayout* inner : widget.layout()->findChildren<QLayout*>())
            Captions(*inner);
    }
}
