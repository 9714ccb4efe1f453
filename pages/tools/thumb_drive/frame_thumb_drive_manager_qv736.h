#pragma once
// The thumb-drive tab's behaviour on a second-family panel: the two modes, the drive choice,
// the search for files on the drive, the enabling rules, export and import.
#include "app/page_framework/gui_manager.h"
#include "pages/tools/thumb_drive/frame_thumb_drive.h"
#include "pages/tools/thumb_drive/thumb_drive_names.h"

#include <array>
#include <functional>

class QCheckBox;
class TPanelOperation;
class TQV736P;

class TFrameThumbDriveManagerQV736 : public TGuiManager<TFrameThumbDrive>
{
public:
    explicit TFrameThumbDriveManagerQV736(TFrameThumbDrive* gui);

    void AttachHandlers() override;
    void CaricaLingua() override;
    void ComputeEnablings() override;
    // The captions; both groups stay hidden until a mode is chosen.
    void ComputeVisibility() override;
    // A panel whose code is "XXXX" gets both override boxes ticked (and locked by the rules).
    void DataToForm() override;
    void FormToData() override {}

    // The chosen drives' root folders; empty while none is chosen.
    const QString& SaveDrive() const { return saveDrive_; }
    const QString& LoadDrive() const { return loadDrive_; }
    // The files found on the source drive, by kind; empty when not found.
    const QString& FoundFile(EDriveFile kind) const { return found_[static_cast<std::size_t>(kind)]; }
    const QString& SelectedFirmwareFullPath() const { return FSelectedFirmwareFullPath; }

    QString notPresentString;
    QString noneString;

private:
    QString Tr(const char* english) const;
    TQV736P* Panel() const;
    bool PanelIsJolly() const;
    bool RealTimeRuns() const;

    void SaveModeClick();
    void LoadModeClick();
    void IncludeBoxClick(QCheckBox* box);
    void ChooseFirmwarePackage();
    void SelectSaveDriveClick();
    void SelectLoadDriveClick();
    // Asks for a drive; empty when none was chosen (or none was found, which the user is told).
    QString ChooseDrive();
    // What the found-file labels show for a file not found: "Not Present" once the import
    // mode or a drive is chosen, "None" while another import code waits for a drive.
    enum class EFoundFilesShown { NotPresent, None };
    void ForgetLoadDrive(EFoundFilesShown shown);
    void SearchFiles();
    QString ExportCode() const;
    QString ImportCode() const;
    // Runs the body inside one operation of that many steps (nothing while another command
    // holds the busy flag), then the enablings.
    void RunOperation(int steps, const std::function<void(TPanelOperation&, TQV736P*)>& body);
    void ExportClick();
    void ImportClick();
    void ShowDrives();

    QString saveDrive_;
    QString loadDrive_;
    std::array<QString, 3> found_;
    EFoundFilesShown foundFilesShown_ = EFoundFilesShown::NotPresent;
    QString FSelectedFirmwareFullPath;
};
