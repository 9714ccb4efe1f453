/*
 * Keeps at most one editor in the panel layout: Show frees the previous editor before it makes,
 * links and inserts a new one, and Free clears the pointer before scheduling deletion. The prompt
 * label is shown only while no editor is present and its text is non-empty, and every step that
 * adds or removes an editor rechecks that.
 */
#include "pages/loop_zone/editor_host/selection_editor_host.h"

#include "app/page_framework/frame_selected_object.h"
#include "app/page_framework/page_note.h"

#include <QLabel>
#include <QVBoxLayout>

TSelectionEditorHost::TSelectionEditorHost(QVBoxLayout& layout) : layout_(layout) {}

TSelectionEditorHost::~TSelectionEditorHost()
{
    Free();
}

void TSelectionEditorHost::SetEmptyText(const QString& text)
{
    if (emptyText_ == nullptr) {
        // The label is made once; later calls only change its text, and QPointer turns it back to
        // null if its parent widget deletes it.
        emptyText_ = NewPageNote(layout_.parentWidget(), QStringLiteral("lblNoSelection"));
        layout_.insertWidget(0, emptyText_);
    }
    emptyText_->setText(text);
    ShowEmptyText();
}

void TSelectionEditorHost::ShowEmptyText()
{
    if (emptyText_ != nullptr)
        emptyText_->setVisible(editor_ == nullptr && !emptyText_->text().isEmpty());
}

void TSelectionEditorHost::StoreEdits()
{
    if (editor_ != nullptr)
        editor_->FormToData();
}

void TSelectionEditorHost::Free()
{
    if (editor_ == nullptr)
        return;
    // editor_ is cleared before anything else, so ShowEmptyText at the end sees no editor and can
    // bring the prompt back.
    TFrameSelectedObject* editor = std::exchange(editor_, nullptr);
    editor->hide();
    layout_.removeWidget(editor);
    editor->UnlinkAll();
    editor->deleteLater();
    ShowEmptyText();
}

void TSelectionEditorHost::Show(const QList<TNamed*>& objects, const TlanguageMngr* language, TTavrinFrame* page)
{
    Free();
    if (objects.isEmpty() || !maker_)
        return;
    QWidget* parent = layout_.parentWidget();
    TFrameSelectedObject* editor = maker_(parent);
    if (editor == nullptr)
        return;
    // Kept hidden until it is linked, translated and filled, so the user never sees a half-built
    // form.
    editor->hide();
    editor->LinkLangMngr(language);
    editor->parentFrame = page;
    for (TNamed* object : objects) {
        if (linker_)
            linker_(*editor, object);
        else
            editor->LinkObject(object);
    }
    editor_ = editor;
    // Above the stretch that keeps the area's content at the top.
    layout_.insertWidget(0, editor);
    editor->CaricaLingua();
    editor->DataToForm();
    ShowEmptyText();
    editor->show();
}
