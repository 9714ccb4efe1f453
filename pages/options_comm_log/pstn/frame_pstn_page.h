#pragma once
// The PSTN communicator page: the dialling options and the periodic report (tab "Options"),
// the 32-entry address book in its three groups with the entry editor for the selected rows
// (tab "Address Book") and the 32 voice messages with the message editor for the selected
// message (tab "Voice Messages"). Read and Send exchange them with the panel; a send ends by
// starting the programming of the PSTN board.
#include "app/page_framework/frame_page_simple.h"
#include "pages/options_comm_log/pstn/address_book_model.h"
#include "pages/options_comm_log/pstn/voice_messages_model.h"

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QTableView;
class QTimeEdit;
class QToolButton;
class QTreeView;
class TFramePSTNAddressBookEntry;
class TFrameSelectedObject;
class TPstnCommands;
class TQV733PSTN_VoxMex;
class TQV733Pstn;
class TTspinEdit;

class TFramePSTNPage : public TFramePageSimple
{
    Q_OBJECT

public:
    static constexpr int kPageImage = 6;
    enum ETab { tabOptions, tabAddressBook, tabMessages };

    // The editor of one voice message, made for the message selected in the list; without a
    // maker the message tab shows no editor.
    using VoiceMessageEditorMaker =
        std::function<TFrameSelectedObject*(QWidget* parent, TQV733PSTN_VoxMex& message, TFramePSTNPage& page)>;
    static void SetVoiceMessageEditorMaker(VoiceMessageEditorMaker maker);

    explicit TFramePSTNPage(QWidget* parent = nullptr);
    ~TFramePSTNPage() override;

    void LinkPanel(TQVPanel* PnlTolink, TQVInstallation* owner) override;
    void CaricaLingua() override;
    void ComputeVisibility() override;
    void DataToForm() override;
    void FormToData() override;
    void UnlinkModel() override;

    // Rewrite the list texts after an editor changed them.
    void AggiornaListaRubrica();
    void AggiornaListaMessaggi();
    // Closes both editors without saving them and clears the selections (a read begins).
    void DiscardEditors();

    // The selection changed by mouse or key: stores and closes the open editor and opens one
    // for the new selection.
    void lvAddressBookClick();
    void lvMessagesClick();

    TQV733Pstn* PstnComm() const { return pstn_; }
    TFramePSTNAddressBookEntry* TheFrameAbEntry() const;
    TFrameSelectedObject* TheFrameMexEntry() const { return mexEntry_; }
    const TAddressBookModel& AddressBookModel() const { return addressBook_; }
    const TVoiceMessagesModel& MessagesModel() const { return messages_; }

    QToolButton* tbtnUploadFromPstn;
    QToolButton* tbtnDownloadToPstn;
    QTabWidget* pcTabPages;
    QGroupBox* gbOptions;
    TTspinEdit* seNumRings;
    QLabel* lblNumRings;
    TTspinEdit* seCallAttempts;
    TTspinEdit* seIterations;
    QCheckBox* chkTonesCheck;
    QCheckBox* chkBypassAnsweringMachine;
    QCheckBox* chkCallAllTelemonitorings;
    QCheckBox* chkCallAllVoiceMessages;
    QGroupBox* gbPlayMexAfter;
    QRadioButton* rdbDialing;
    QRadioButton* rdbVoice;
    QRadioButton* rdbDelay;
    TTspinEdit* seDelayValue;
    QLabel* lblDelayValue;
    QGroupBox* gbSupervision;
    TTspinEdit* sePeriodicTestPeriod;
    QDateEdit* dtPeriodicTestStartDate;
    QTimeEdit* dtPeriodicTestStartTime;
    QGroupBox* gbAddressBook;
    QTreeView* lvAddressBook = nullptr;
    QScrollArea* sbRightScrollArea;
    QGroupBox* gbMessages;
    QTableView* lvMessages = nullptr;
    QScrollArea* sbSelMessage;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* BuildOptionsTab();
    QWidget* BuildAddressBookTab();
    QWidget* BuildMessagesTab();
    bool RealTimeRunning() const;
    bool CommunicatorEnabled() const;
    void ShowToolbarHints();
    void SizeColumns();
    void rdbPlayMexAfterClick();
    void OptionsToForm();
    void OptionsToData();
    void StoreAndCloseEditors();
    void CloseEditor(QScrollArea* area, TFrameSelectedObject*& editor);
    void ShowEditor(QScrollArea* area, TFrameSelectedObject* editor);
    // Runs the selection handler unless another command holds the busy flag.
    void RunSelection(void (TFramePSTNPage::*showEditor)());
    void ShowAddressBookEditor();
    void ShowMessageEditor();

    TQV733Pstn* pstn_ = nullptr;
    TAddressBookModel addressBook_;
    TVoiceMessagesModel messages_;
    std::vector<bool> FabeIsSelected;
    int FabeSelCount = 0;
    std::vector<bool> FmexIsSelected;
    int FmexSelCount = 0;
    TFrameSelectedObject* abEntry_ = nullptr;
    TFrameSelectedObject* mexEntry_ = nullptr;
    std::unique_ptr<TPstnCommands> commands_;
};
