#pragma once
// What the installer must not see on a page: a text the language manager marks as missing from
// the English file ("§text§"), a panel string missing from the panel-language file, a button
// with neither a caption nor a picture, or a field whose caption label is blank.
#include <QString>
#include <map>
#include <vector>

class QAbstractButton;
class QAbstractItemModel;
class QAbstractItemView;
class QLayout;
class QModelIndex;
class QWidget;
struct PagePicture;

class ScreenFaults
{
public:
    // Looks at every visible widget of what the picture shows.
    void Look(const PagePicture& picture, QWidget& shown);

    bool Clean() const { return found_.empty(); }
    // One line per fault: "<picture file> <widget> <what is wrong>", followed by how many more
    // pictures show the same fault and the first few of them (a list page shows it with each
    // of its rows selected).
    QString Report() const;

private:
    void Fault(const QWidget& widget, const QString& what);
    void Text(const QWidget& widget, const QString& text);
    void Model(const QAbstractItemView& view, const QAbstractItemModel& model, const QModelIndex& parent, int depth);
    // A field whose caption beside it, at its left in a grid or a form, is a blank label.
    void Captions(const QLayout& layout);
    void Button(const QAbstractButton& button);
    void LookAt(QWidget& widget);

    QString where_;
    // The pictures showing each fault ("<widget> <what is wrong>"), in the walk's order.
    std::map<QString, std::vector<QString>> found_;
};
