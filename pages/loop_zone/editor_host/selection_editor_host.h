#pragma once
// The editor a list page shows in its right panel for the selected objects (devices, zones,
// outputs). Every selection change stores the shown editor's edits, frees it and makes a new
// one linked to all newly selected objects, through the maker the page installs; without a
// maker the panel stays empty. While no editor is shown the panel shows the page's one-line
// prompt, if it set one. The host never owns the objects.
#include <QList>
#include <QPointer>
#include <functional>

class QLabel;
class QVBoxLayout;
class QWidget;
class TFrameSelectedObject;
class TNamed;
class TTavrinFrame;
class TlanguageMngr;

class TSelectionEditorHost
{
public:
    // A new editor for the objects, its parent the given widget.
    using EditorMaker = std::function<TFrameSelectedObject*(QWidget* parent)>;

    // The editor goes into the layout (the page's right scroll area).
    explicit TSelectionEditorHost(QVBoxLayout& layout);
    ~TSelectionEditorHost();
    TSelectionEditorHost(const TSelectionEditorHost&) = delete;
    TSelectionEditorHost& operator=(const TSelectionEditorHost&) = delete;

    void SetEditorMaker(EditorMaker maker) { maker_ = std::move(maker); }
    // How the new editor takes each object: LinkObject unless the page installs another (an
    // editor that also links parts of each object to its own sub-editors).
    using ObjectLinker = std::function<void(TFrameSelectedObject& editor, TNamed* object)>;
    void SetObjectLinker(ObjectLinker linker) { linker_ = std::move(linker); }

    // The line shown in place of an editor (an empty text shows none).
    void SetEmptyText(const QString& text);

    // Writes the shown editor's edits into its objects; nothing without an editor.
    void StoreEdits();
    // Hides and frees the editor (after control is back in the event loop: it may be the
    // one asking) and unlinks it from its objects at once.
    void Free();
    // Frees the editor and, for a non-empty list, shows a new one linked to the objects in
    // their order, with the page's language and the page as its parent frame.
    void Show(const QList<TNamed*>& objects, const TlanguageMngr* language, TTavrinFrame* page);

    TFrameSelectedObject* Editor() const { return editor_; }

private:
    void ShowEmptyText();

    QVBoxLayout& layout_;
    QPointer<QLabel> emptyText_;
    EditorMaker maker_;
    ObjectLinker linker_;
    TFrameSelectedObject* editor_ = nullptr;
};
