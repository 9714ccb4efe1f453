/*
 * Builds the loop-device editor's widgets in the constructor and leaves the rest to Prepare, which
 * runs once, on the first ComputeVisibility, CaricaLingua or DataToForm after a device is linked.
 * Prepare checks that every linked object is a loop device and takes the logic loop and the panel
 * from the first one. For a QV736 panel it then creates the manager, attaches its handlers and
 * sets what it shows; with any other panel it hides the body. The later calls forward to the
 * manager when there is one, and FormToData emits editsStored in either case.
 */
#include "pages/loop_zone/loop_device_editor/frame_loop_device.h"

#include "app/real_time/audio_player.h"
#include "app/widgets/key_filtered_field.h"
#include "common/settings/qv_exception.h"
#include "pages/loop_zone/loop_device_editor/frame_loop_device_manager_qv736.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/panel/qv_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Returns the same pointer, so a widget can be named inside a member initializer.
template <class W>
W* Named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// Must follow the page indexes: 0 options, 1-4 In, 5-8 Out, 9 Base, 10 RemoteLed; 11 names for the
// 11 tabPages.
const char* const kPageNames[] = {"TabDevOptions", "In1",  "In2",  "In3",  "In4",      "Out1",
                                  "Out2",          "Out3", "Out4", "Base", "RemoteLed"};
} // namespace

// Members are initialized in their declaration order; gbGeneral is declared before the widgets it
// parents, so it already exists when they are created.
TFrameLoopDevice::TFrameLoopDevice(QWidget* parent)
    : TFrameSelectedObject(parent),
      gbGeneral(Named(new QGroupBox(pnlSelObjBody), u"gbGeneral"_s)),
      pbxSmallDeviceImage(Named(new QLabel(gbGeneral), u"pbxSmallDeviceImage"_s)),
      lblAddress(Named(new QLabel(gbGeneral), u"lblAddress"_s)),
      cmbAddress(Named(new QComboBox(gbGeneral), u"cmbAddress"_s)),
      chkEnabled(Named(new QCheckBox(gbGeneral), u"chkEnabled"_s)),
      lblName(Named(new QLabel(gbGeneral), u"lblName"_s)),
      eName(Named(new QLineEdit(gbGeneral), u"eName"_s)),
      pcDevProg(Named(new QTabWidget(pnlSelObjBody), u"pcDevProg"_s))
{
    setObjectName(u"TFrameLoopDevice"_s);
    // The English caption until a manager writes the selection's own title.
    SetTitle(u"Device"_s);
    pbxSmallDeviceImage->setFixedSize(48, 48);
    eName->setMaxLength(20);
    // A key typed into the label goes in as the panel display shows it, or not at all.
    FilterDisplayKeys(eName);
    // The picture spans three rows of column 0, and column 2 takes the spare width.
    auto* general = new QGridLayout(gbGeneral);
    general->addWidget(pbxSmallDeviceImage, 0, 0, 3, 1);
    general->addWidget(lblAddress, 0, 1);
    general->addWidget(cmbAddress, 0, 2);
    general->addWidget(chkEnabled, 1, 1, 1, 2);
    general->addWidget(lblName, 2, 1);
    general->addWidget(eName, 2, 2);
    general->setColumnStretch(2, 1);

    pcDevProg->setIconSize(QSize(20, 20));
    // Tabs get empty captions here; each page's vertical layout is reached later through
    // TabLayout.
    for (std::size_t page = 0; page < tabPages.size(); ++page) {
        tabPages[page] = Named(new QWidget(pcDevProg), QLatin1StringView(kPageNames[page]));
        auto* layout = new QVBoxLayout(tabPages[page]);
        layout->setContentsMargins(2, 2, 2, 2);
        layout->addStretch(1);
        pcDevProg->addTab(tabPages[page], QString());
    }
    pcDevProg->setCurrentIndex(kOptionsPage);

    auto* body = new QVBoxLayout(pnlSelObjBody);
    body->setContentsMargins(3, 3, 3, 3);
    body->addWidget(gbGeneral);
    body->addWidget(pcDevProg, 1);
}

TFrameLoopDevice::~TFrameLoopDevice() = default;

QVBoxLayout* TFrameLoopDevice::TabLayout(int page) const
{
    // The static_cast relies on every page's layout being the QVBoxLayout the constructor made.
    return static_cast<QVBoxLayout*>(tabPages[page]->layout());
}

void TFrameLoopDevice::LinkLoopDevice(TQVLoopDevice* device)
{
    if (device == nullptr)
        throw QvException(u"TFrameLoopDevice.LinkLoopDevice device passed is nil"_s);
    LinkObject(device);
}

QList<TQVLoopDevice*> TFrameLoopDevice::LinkedDevices() const
{
    QList<TQVLoopDevice*> devices;
    for (TNamed* object : linkedObjectsList())
        devices << static_cast<TQVLoopDevice*>(object);
    return devices;
}

void TFrameLoopDevice::Prepare()
{
    // Before anything is linked, Prepare leaves prepared_ false, so a later call still builds the
    // editor.
    if (prepared_ || linkedObjectsList().isEmpty())
        return;
    const QList<TNamed*>& linked = linkedObjectsList();
    for (qsizetype i = 0; i < linked.size(); ++i) {
        // Every linked object is checked before anything is built; the message tells whether the
        // first one was wrong.
        if (dynamic_cast<TQVLoopDevice*>(linked[i]) == nullptr)
            throw QvException(i == 0 ? u"QON.GUI.FRAMELOOPDEVICE: First Linked Object is not a TQVLoopDevice"_s
                                     : u"QON.GUI.FRAMELOOPDEVICE: Linked Object is not a TQVLoopDevice"_s);
    }
    // Set before the manager is created, so any call back into Prepare during its setup returns at
    // once.
    prepared_ = true;
    auto* first = static_cast<TQVLoopDevice*>(linked.first());
    logicLoop_ = first->ParentAs<TQVLogicLoop>();
    // A panel that is not a TQVPanel leaves panel_ null, and the body is hidden.
    panel_ = dynamic_cast<TQVPanel*>(first->GetPanel());
    if (panel_ != nullptr && panel_->PanelType() == Epanel_Type::ptQV736) {
        TheManager = std::make_unique<TFrameLoopDeviceManagerQV736>(this);
        TheManager->AttachHandlers();
        TheManager->ComputeVisibility();
    } else {
        pnlSelObjBody->hide();  // nothing to edit on another panel family
    }
}

void TFrameLoopDevice::FrameHide(TTavrinFrame* /*Sender*/)
{
    // A tone preview stops when the editor hides.
    if (audioPlayer_ != nullptr)
        audioPlayer_->Stop();
}

void TFrameLoopDevice::ComputeVisibility()
{
    Prepare();
}

void TFrameLoopDevice::CaricaLingua()
{
    Prepare();
    if (TheManager)
        TheManager->CaricaLingua();
}

void TFrameLoopDevice::DataToForm()
{
    Prepare();
    if (TheManager)
        TheManager->DataToForm();
}

void TFrameLoopDevice::FormToData()
{
    // Without a manager nothing is written, but editsStored is still emitted.
    if (TheManager)
        TheManager->FormToData();
    emit editsStored();
}
