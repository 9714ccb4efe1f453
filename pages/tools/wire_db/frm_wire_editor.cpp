/*
 * A modal dialog that edits a working copy of one wire. EditWire builds it over the owner's
 * window, applies the texts, loads the copy into the fields and runs the dialog through the dialog
 * service. OK writes the fields into the copy and accepts; only then does EditWire copy name,
 * resistance and section into the caller's wire. Cancel rejects and leaves the caller's wire as it
 * was.
 */
#include "pages/tools/wire_db/frm_wire_editor.h"

#include "app/dialogs/dialog_service.h"
#include "app/widgets/drawable_text.h"
#include "app/widgets/tspin_edit.h"
#include "common/generic_model/wire.h"
#include "common/text/translated.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// The longest description, in characters, that the line edit accepts.
constexpr int kDescriptionMax = 50;

// Spin boxes from 0 to `maximum` in steps of 0.1, shown with one decimal: up to 999 for resistance
// and up to 10 for section.
TTspinEdit* WireSpin(QWidget* parent, const char* name, double maximum)
{
    auto* spin = new TTspinEdit(parent);
    spin->setObjectName(QLatin1StringView(name));
    spin->SetMinValue(0);
    spin->SetMaxValue(maximum);
    spin->SetIncrement(0.1);
    spin->SetFormat(QStringLiteral("##0.0"));
    return spin;
}
} // namespace

// Qt::Tool makes the dialog a tool window over its owner.
TfrmWireEditor::TfrmWireEditor(QWidget* AOwner, const TWire& wire, const TlanguageMngr* language)
    : QDialog(AOwner, Qt::Tool),
      lblWireDescription(new QLabel(this)),
      eWireDescription(new QLineEdit(this)),
      lblWireResistance(new QLabel(this)),
      bseWireResistance(WireSpin(this, "bseWireResistance", 999)),
      lblWireSection(new QLabel(this)),
      bseWireSection(WireSpin(this, "bseWireSection", 10)),
      tbSubmit(new QToolBar(this)),
      tbtnOk(tbSubmit->addAction(QStringLiteral("OK"))),
      tbtnCancel(tbSubmit->addAction(QStringLiteral("Cancel"))),
      linkedlang(language),
      localWire(std::make_unique<TWire>(QStringLiteral("localWire")))
{
    setObjectName(QStringLiteral("frmWireEditor"));
    eWireDescription->setObjectName(QStringLiteral("eWireDescription"));
    eWireDescription->setMaxLength(kDescriptionMax);
    lblWireResistance->setObjectName(QStringLiteral("lblWireResistance"));
    lblWireSection->setObjectName(QStringLiteral("lblWireSection"));
    tbSubmit->setObjectName(QStringLiteral("tbSubmit"));
    tbSubmit->setFocusPolicy(Qt::StrongFocus);
    tbtnOk->setObjectName(QStringLiteral("tbtnOk"));
    tbtnCancel->setObjectName(QStringLiteral("tbtnCancel"));
    // Only these three values are taken from the caller's wire; the constructor keeps no reference
    // to it.
    localWire->SetName(wire.name());
    localWire->SetResistance_Ohm_per_Km(wire.Resistance_Ohm_per_Km());
    localWire->SetSection_mm(wire.Section_mm());

    // Made without a parent; addLayout below hands it to the dialog's layout.
    auto* fields = new QFormLayout;
    fields->addRow(lblWireDescription, eWireDescription);
    fields->addRow(lblWireResistance, bseWireResistance);
    fields->addRow(lblWireSection, bseWireSection);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(tbSubmit);
    connect(tbtnOk, &QAction::triggered, this, &TfrmWireEditor::tbtnOkClick);
    // Cancel rejects at once, so the copy keeps the values it was loaded with.
    connect(tbtnCancel, &QAction::triggered, this, &QDialog::reject);
}

TfrmWireEditor::~TfrmWireEditor() = default;

void TfrmWireEditor::CaricaLingua()
{
    lblWireDescription->setText(Tr(linkedlang, "Description"));
    lblWireResistance->setText(Tr(linkedlang, "Resistance [Ohm/Km]"));
    lblWireSection->setText(Tr(linkedlang, "Section [mm]"));
    tbtnOk->setText(Tr(linkedlang, "OK"));
    tbtnCancel->setText(Tr(linkedlang, "Cancel"));
}

void TfrmWireEditor::DataToForm()
{
    ShowDrawableText(eWireDescription, localWire->name());
    bseWireResistance->SetValue(localWire->Resistance_Ohm_per_Km());
    bseWireSection->SetValue(localWire->Section_mm());
}

void TfrmWireEditor::tbtnOkClick()
{
    // Leaving a spin box being typed in makes it check the typed value first.
    tbSubmit->setFocus();
    // The copy takes the fields only here, so nothing typed reaches it unless OK is pressed.
    localWire->SetName(TextAsKept(eWireDescription));
    localWire->SetResistance_Ohm_per_Km(bseWireResistance->Value());
    localWire->SetSection_mm(bseWireSection->Value());
    // accept() comes after the copy is filled, because EditWire reads the copy as soon as
    // ExecModal returns Accepted.
    accept();
}

bool TfrmWireEditor::EditWire(QWidget* owner, TWire& wire, const QString& caption, const TlanguageMngr* language)
{
    // Parented to the owner's top window, or to none when owner is null; the dialog lives on the
    // stack and is gone when this returns.
    TfrmWireEditor editor(owner != nullptr ? owner->window() : nullptr, wire, language);
    editor.setWindowTitle(caption);
    editor.CaricaLingua();
    editor.DataToForm();
    // Any result other than Accepted returns false, and the wire is left untouched.
    if (DialogService().ExecModal(editor) != QDialog::Accepted)
        return false;
    // The three values are copied one by one from the working copy into the caller's wire.
    wire.SetName(editor.LocalWire().name());
    wire.SetResistance_Ohm_per_Km(editor.LocalWire().Resistance_Ohm_per_Km());
    wire.SetSection_mm(editor.LocalWire().Section_mm());
    return true;
}
