#pragma once
// The panel's message manager: every operation the console performs on a panel, or on the
// panel's IP interface board, goes through it. An operation builds its request, sends it on the
// panel's channel, waits for the reply on the calling thread, repeats on the retryable errors
// and returns. It never shows anything and never throws: it returns true when done, and on
// false leaves the reason in errorCode and the detail in LastAdditionalErrorInfo, which the
// GUI presents (MmErrorMessage). A failed operation leaves the channel closed; CloseOnTermination
// closes it after a success too.
//
// The manager links the channel and never owns it. It takes no lock: two requests of one
// manager must never overlap (the GUI pauses the panel's polling thread around its operations).
//
// XML on the manager's element: "name", "dt", "instPwdForComms", "nAttempts"; the pause
// between attempts is not stored.
#include "common/generic_model/generic_panel_types.h"
#include "common/xml/named_owned.h"
#include "panel_link/boards/ip_board_settings.h"
#include "panel_link/frames/qv_link_enumerations.h"
#include "panel_link/message_manager/mm_error_code.h"
#include "panel_link/message_manager/mm_retry.h"
#include "panel_link/message_manager/progress_event.h"
#include "panel_model/enumerations/panel_types.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class IMessageManagerPanel;
class IMessageManagerTiming;
class PlexaMessage;
class QuorVantaMessage;
class TCommunicationChannel;
class TMcuFirmware;
class TQVPanel;
class TRaisedReplyTimeout;
struct SCommunicatorPage;
struct SItemPage;
struct SPstnLabelsKind;
struct SVerifyOptionsLayout;

class TQVMessageManager : public TNamedOwned
{
public:
    static constexpr std::uint8_t kDefaultNumAttempts = 3;
    static constexpr std::int32_t kDefaultPauseMs = 20;

    TQVMessageManager(const QString& name, TNamed* owner, TCommunicationChannel* channelLinked,
                      IMessageManagerPanel* panel = nullptr);
    ~TQVMessageManager() override;

    TCommunicationChannel* CommChannel() const { return FCommChnl; }
    void SetPanel(IMessageManagerPanel* panel) { panel_ = panel; }
    // Null puts back real time.
    void SetTiming(IMessageManagerTiming* timing);

    // The installer password the panel's must equal, 5 characters.
    const QString& InstPwdForComms() const { return FInstPwdForComms; }
    void SetInstPwdForComms(const QString& password) { FInstPwdForComms = password; }
    std::uint8_t NumAttempts() const { return FNumAttempts; }
    void SetNumAttempts(std::uint8_t attempts) { FNumAttempts = attempts; }
    std::int32_t PauseTimeBetweenAttempts_ms() const { return FPauseTimeBetweenAttempts_ms; }
    void SetPauseTimeBetweenAttempts_ms(std::int32_t ms) { FPauseTimeBetweenAttempts_ms = ms; }
    // The code of the panel's last error reply; kept until the next one.
    EQvErrorMessageCode_Type LastErrorCode() const { return FLastErrorCode; }
    // The detail of the last failure; emptied when a request starts.
    const QString& LastAdditionalErrorInfo() const { return AdditionalErrorInfo; }

    // Called after each request to the panel or the IP board (its reply taken or not), on the
    // thread of the exchange: lets a caller on the GUI thread keep its window painted through
    // an operation of many exchanges. Empty (the default) calls nothing.
    using ExchangeHook = std::function<void()>;
    void SetExchangeHook(ExchangeHook hook) { exchangeHook_ = std::move(hook); }
    const ExchangeHook& GetExchangeHook() const { return exchangeHook_; }

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

    // --- Peripheral firmware through the panel's bridges (message_manager_bridge.cpp) --------
    // The name the upgrade texts give a peripheral: by its kind, repeaters and MFIs by the
    // panel address they answer at (0x11-0x18, 0x61-0x64); empty for any other.
    static QString PeripheralName(std::uint8_t Panel, EqvPeripheral_Type peripheral);
    // Closes the bridge to the peripheral's boot loader (the panel answers "wrong command" when
    // none is open).
    bool SendStopBridgeToPeripheral(std::uint8_t peripheral, EmmErrorCode& errorCode, bool CloseOnTermination);
    bool SendStartBridgeToPeripheralPh2(std::uint8_t Panel, EqvPeripheral_Type peripheral, EmmErrorCode& errorCode,
                                        bool CloseOnTermination);
    // Passes bytes to the peripheral behind the open bridge; RxData is its answer.
    bool SendBridgeDataToPeripheral(const QByteArray& TxData, EmmErrorCode& errorCode, QByteArray& RxData,
                                    bool CloseOnTermination);
    // Programs a peripheral's LPC2103 through its boot loader: the 32768-byte image, with the
    // boot area (blocks 0-3) when boot is set. An image of another size is refused before
    // anything is sent. Whatever the outcome, the boot loader and the bridge are left, the
    // attempt count is put back and the channel is closed; a refusal of the boot loader itself
    // gives code 18 with its reason in the detail.
    bool SendFirmwareToLPC2103(std::uint8_t Panel, EqvPeripheral_Type peripheral, EmmErrorCode& errorCode,
                               const QByteArray& FirmwareData, bool boot, const TProgressEvent& OnProgress);
    // Block bridge mode: an image in 256-byte blocks, k = bytes k x 256 on (a shorter last
    // block goes zero-filled); start and stop wait up to 30 s and 15 s for the panel.
    bool SendStartBridgeMode(std::uint8_t Panel, std::uint8_t peripheral, std::uint8_t option, std::uint32_t imageLength,
                             EmmErrorCode& errorCode, bool CloseOnTermination);
    bool SendBridgeModeData(std::uint8_t Panel, std::uint8_t peripheral, std::uint16_t blockIdx, const QByteArray& block,
                            EmmErrorCode& errorCode, bool CloseOnTermination);
    bool SendStopBridgeMode(std::uint8_t Panel, std::uint8_t peripheral, EmmErrorCode& errorCode, bool CloseOnTermination);

    // --- Panel check, versions and verification ------------------------------------------------

    // The check before whole-panel and page operations: over TCP the IP board first, then the
    // version pages (brand, type, main firmware by major and minor) and VerifyCentrale.
    // ATTENTION: it may return true with errorCode 27 (the panel's active language differs) or
    // 28 (the panel has another ID and the installation's is still "XXXX"). Callers must read
    // errorCode even on success and offer to take over the panel's language or ID.
    bool CheckPanelAndVersion(EmmErrorCode& errorCode);
    // The panel's version page, then (master only) its repeaters' and MFI boards'; the channel
    // is closed at the end. With FailOnDifferentVersion the main firmware must match the model's
    // by major and minor (code 22), otherwise the model takes it.
    bool ReadVersioniTotale(EmmErrorCode& errorCode, bool FailOnDifferentVersion);
    bool ReadVersioniFwScheda(EmmErrorCode& errorCode, bool CloseOnTermination, bool FailOnDifferentVersion);
    bool ReadVersioniFwRepeaters(EmmErrorCode& errorCode, bool CloseOnTermination);
    bool ReadVersioniFwMfis(EmmErrorCode& errorCode, bool CloseOnTermination);
    // Every processor's version for the firmware upgrade page, into a new list; the model is
    // not changed. The bus devices are read whatever the panel's place on the network.
    bool SpecialReadVersioniTotale(EmmErrorCode& errorCode, std::vector<std::unique_ptr<TMcuFirmware>>& firmwaresList);
    // The options page against the model: net address (23), installer password (24), panel ID
    // (28, second family) and active language (27), in that order; ActiveLangIdx takes the
    // panel's active language.
    bool VerifyCentrale(EmmErrorCode& errorCode, std::uint8_t& ActiveLangIdx, bool CloseOnTermination);
    // The second family's panel ID into the model; other panels: true at once.
    bool ReadPanelId(EmmErrorCode& errorCode);
    // The names of the panel's languages and its active language into the model.
    bool ReadPanelLanguagesNames(EmmErrorCode& errorCode, bool CloseOnTermination);

    // --- Single commands ---------------------------------------------------------------------
    // Tells the panel that a run of block-page writes is complete; the channel stays open.
    bool SendEndWriting(EmmErrorCode& errorCode);
    bool SendResetToFactoryDefault(EmmErrorCode& errorCode, bool CloseOnTermination);
    // The panel programs the peripheral with what it was sent (the PSTN board takes its image);
    // the reply may take up to 15 s. A failed programming (code 18) is asked again.
    bool SendStartPeripheralProgramming(EqvPeripheral_Type peripheral, EmmErrorCode& errorCode, bool CloseOnTermination);
    // The display shows the active language; languagePresent has one flag per language slot.
    // With writeFirst the active language is first written into the options page.
    bool SendUpdateLanguageDisplay(std::uint8_t activeLanguage, bool writeFirst, const std::vector<bool>& languagePresent,
                                   EmmErrorCode& errorCode, bool CloseOnTermination);

    // --- Clock and delays ----------------------------------------------------------------------
    bool ReadDataOraCentrale(EmmErrorCode& errorCode, bool CloseOnTermination);
    bool WriteDataOraCentrale(EmmErrorCode& errorCode, bool CloseOnTermination, bool AsSinglePage, bool SendEndWriting);
    // From the options page: the longest of the alarm delays, in seconds, and the investigation
    // and system prealarm times in seconds. The channel is closed at the end.
    bool ReadGeneralOptionsDelays(EmmErrorCode& errorCode, std::int32_t& maxAlarmDelay_s, std::int32_t& investigationTime,
                                  std::int32_t& systemPrealarmTime);
    // The longest zone prealarm delay, in seconds, over every zone's page.
    bool ReadMaxZonePrealarmDelay(EmmErrorCode& errorCode, std::int32_t& maxZonePrealarmTime, bool CloseOnTermination);

    // --- PSTN and IP communicators (message_manager_pstn.cpp, message_manager_pstn_bridge.cpp) -
    // Each read fills the panel model's communicators and their events from the panel, each
    // write sends them; writes go as single pages or as block pages closed by one writing end
    // (after a failed page, or after the last when SendEndWriting or CloseOnTermination asks).
    // A page the panel model refuses gives code 16. Without a fire panel model: code 17 (13 when
    // the panel type is not set).
    //
    // The labels of the PSTN address book and of its voice messages: three parts of 256 bytes.
    bool ReadPSTNAddressBookLabels(EmmErrorCode& errorCode, bool CloseOnTermination);
    bool WritePSTNAddressBookLabels(EmmErrorCode& errorCode, bool CloseOnTermination, bool AsSinglePage,
                                    bool SendEndWriting);
    bool ReadPSTNMessagesLabels(EmmErrorCode& errorCode, bool CloseOnTermination);
    bool WritePSTNMessagesLabels(EmmErrorCode& errorCode, bool CloseOnTermination, bool AsSinglePage,
                                 bool SendEndWriting);
    // The SIA and Contact-ID codes, targets and voice messages of the panel events reported
    // over PSTN.
    bool ReadPSTNSiaCodes(EmmErrorCode& errorCode, bool CloseOnTermination);
    bool WritePSTNSiaCodes(EmmErrorCode& errorCode, bool CloseOnTermination, bool AsSinglePage, bool SendEndWriting);
    bool ReadPSTNCidCodes(EmmErrorCode& errorCode, bool CloseOnTermination);
    bool WritePSTNCidCodes(EmmErrorCode& errorCode, bool CloseOnTermination, bool AsSinglePage, bool SendEndWriting);
    bool ReadPSTNPanelEventsTargets(EmmErrorCode& errorCode, bool CloseOnTermination);
    bool WritePSTNPanelEventsTargets(EmmErrorCode& errorCode, bool CloseOnTermination, bool AsSinglePage,
                                     bool SendEndWriting);
    bool ReadPSTNPanelEventsMessages(EmmErrorCode& errorCode, bool CloseOnTermination);
    bool WritePSTNPanelEventsMessages(EmmErrorCode& errorCode, bool CloseOnTermination, bool AsSinglePage,
                                      bool SendEndWriting);
    // The targets of the panel events reported over IP and the receivers' SIA customer code.
    bool ReadIPEventsData(EmmErrorCode& errorCode, bool CloseOnTermination);
    bool WriteIPEventsData(EmmErrorCode& errorCode, bool CloseOnTermination, bool AsSinglePage, bool SendEndWriting);
    // The communicators' periodic test: its first report and period. A page whose start is no
    // date while a period is set gives code 16.
    bool ReadCommunicatorsPeriodicTestData(EmmErrorCode& errorCode, bool CloseOnTermination);
    bool WriteCommunicatorsPeriodicTestData(EmmErrorCode& errorCode, bool CloseOnTermination, bool AsSinglePage,
                                            bool SendEndWriting);
    // The PSTN board's image in eight 256-byte pages; the board takes it over only when the
    // peripheral programming of ptPSTN is started afterwards (SendStartPeripheralProgramming).
    bool WritePSTNBridgedData(EmmErrorCode& errorCode, bool CloseOnTermination, bool AsSinglePage,
                              bool SendEndWriting);
    // Reads the PSTN board's own memory through the panel's bridge into the PSTN communicator,
    // its internal events and its address book. Nothing reaches the model unless every section
    // was read; the bridge is stopped again whenever it was started.
    bool ReadPSTNBridgedData(EmmErrorCode& errorCode, bool CloseOnTermination);
    // One section of the PSTN board through the started bridge: its place is asked first;
    // NumBytesToRead 0 reads the board's length of it.
    bool ReadPSTNSectionData(EmmErrorCode& errorCode, std::uint16_t SectionNumber, std::uint8_t NumBytesToRead,
                             QByteArray& DataReceived);
    // Whether the options page says the communicator is fitted and enabled; prtNONE for pcNONE,
    // another panel type or a failure. The channel is closed at the end.
    Epresence_Type ReadCommunicatorPresence(EmmErrorCode& errorCode, EPanelCommunicator_Type communicator);

    // --- Configuration pages (message_manager_config_pages.cpp) ---------------------------------
    // Each read fills the panel model from the panel's pages, each write sends the model's
    // pages. Item 0 means every item: every address of the logic loop, every zone, every output
    // from 1 (output 0, the first terminal output, is never read or written here). An item the
    // panel lacks gives code 14 before anything is sent. Writes go as single pages or, in a block
    // run, as block pages that the panel takes at the writing end: that follows a failed page,
    // or the last page when SendEndWriting or CloseOnTermination asks for it.
    //
    // RelPhisicalLoopIdx: the physical loop (within the logic loop) the operation is for;
    // kAllPhisicalLoops takes every device where the panel has it and writes every address.
    static constexpr std::uint8_t kAllPhisicalLoops = 0xFF;
    // A device page whose type code the catalogue does not know ends the read with code 16. A
    // device of a model the logic loop does not allow is skipped: the model keeps what it had
    // at that address, the read goes on, and the address is noted for SkippedLoopDevices.
    bool ReadDispositivoLoop(std::uint8_t IndiceLoopLogico, std::uint8_t AddressDispositivo,
                             std::uint8_t RelPhisicalLoopIdx, EmmErrorCode& errorCode, bool CloseOnTermination);
    // The devices loop reads skipped since the last call, which forgets them.
    struct SSkippedLoopDevice {
        std::uint8_t logicLoop;
        std::uint8_t address;
        ELoopDevice_Type type;
    };
    std::vector<SSkippedLoopDevice> TakeSkippedLoopDevices() { return std::exchange(skippedLoopDevices_, {}); }
    bool WriteDispositivoLoop(std::uint8_t IndiceLoopLogico, std::uint8_t AddressDispositivo,
                              std::uint8_t RelPhisicalLoopIdx, EmmErrorCode& errorCode, bool CloseOnTermination,
                              bool AsSinglePage, bool SendEndWriting);
    bool ReadZona(std::uint16_t IndiceZona, EmmErrorCode& errorCode, bool CloseOnTermination);
    bool WriteZona(std::uint16_t IndiceZona, EmmErrorCode& errorCode, bool CloseOnTermination, bool AsSinglePage,
                   bool SendEndWriting);
    bool ReadUscita(std::uint8_t IndiceUscita, EmmErrorCode& errorCode, bool CloseOnTermination);
    bool WriteUscita(std::uint16_t IndiceUscita, EmmErrorCode& errorCode, bool CloseOnTermination, bool AsSinglePage,
                     bool SendEndWriting);
    // With FailOnMismatch nothing is imported: the page's net address (23) and installer password
    // (24) are compared with the model's.
    bool ReadOpzioniCentrale(EmmErrorCode& errorCode, bool CloseOnTermination, bool FailOnMismatch);
    bool WriteOpzioniCentrale(EmmErrorCode& errorCode, bool CloseOnTermination, bool AsSinglePage, bool SendEndWriting);
    // The dual detector modules' threshold sets.
    bool ReadSetSoglieNXB(EmmErrorCode& errorCode, bool CloseOnTermination);
    bool WriteSetSoglieNXB(EmmErrorCode& errorCode, bool CloseOnTermination, bool AsSinglePage, bool SendEndWriting);
    // Second family only: another panel gives code 13 and nothing is sent.
    bool ReadScreenSaver(EmmErrorCode& errorCode, bool CloseOnTermination);
    bool WriteScreenSaver(EmmErrorCode& errorCode, bool CloseOnTermination, bool AsSinglePage, bool SendEndWriting);
    // The daylight-saving table's two pages; an impossible date on the panel gives code 15.
    bool ReadTabellaOraLegale(EmmErrorCode& errorCode, bool CloseOnTermination);
    bool WriteTabellaOraLegale(EmmErrorCode& errorCode, bool CloseOnTermination, bool AsSinglePage, bool SendEndWriting);

    // --- Panel-language strings (message_manager_strings.cpp) ---------------------------------
    // The language files are "<program folder>language/<id>/<id>_<suffix>.<ext>". A missing or
    // empty file gives code 25, a main controller text too long for its image code 26, a
    // display file shorter than its header or a second-family file that is not whole 256-byte
    // pages code 16; in each case nothing is sent. Single-page mode stops at the first page
    // that fails.
    bool WriteStringheMainCtrl(std::uint8_t IndiceLingua, const QString& idLingua, const QString& PanelLanguageFileSuffix,
                               EmmErrorCode& errorCode, bool CloseOnTermination, bool AsSinglePage, bool SendEndWriting);
    bool WriteStringheDisplayLCD(std::uint8_t IndiceLingua, const QString& idLingua, const QString& PanelLanguageFileSuffix,
                                 EmmErrorCode& errorCode, bool CloseOnTermination, bool AsSinglePage, bool SendEndWriting);
    // TipoFile 0: the string file (".bin"), 1: the help file (".hlp").
    bool WriteStringheQv736(std::uint8_t TipoFile, std::uint8_t IndiceLingua, const QString& idLingua,
                            const QString& PanelLanguageFileSuffix, EmmErrorCode& errorCode, bool CloseOnTermination,
                            bool AsSinglePage, bool SendEndWriting);

    // --- Event log and real time (message_manager_live.cpp) -----------------------------------
    // Comando 0: the whole log into the panel's log; 1: its first page only; 2: the first page
    // into the real-time log. A page whose first record is bad is asked again. A log of more
    // than kMaxLogPages pages ends with code 16.
    static constexpr int kMaxLogPages = 1024;
    bool ReadLogData(std::uint8_t Comando, EmmErrorCode& errorCode, bool CloseOnTermination,
                     const TProgressEvent& OnProgress = {});
    bool ReadRtPanelStatus(EmmErrorCode& errorCode, bool CloseOnTermination);
    bool ReadRtLogicalLoopStatus(std::int32_t IndiceLoopLogico, EqvRtLoopStsParam_Type DatoRichiesto,
                                 EmmErrorCode& errorCode, bool CloseOnTermination);
    bool ReadRtZoneStatus(std::uint8_t zoneGroup, EmmErrorCode& errorCode, bool CloseOnTermination);
    // pwd is the access code the user typed.
    bool SendKeypadCommand(EqvRtKeyboardCommand_Type CmdToSend, const QByteArray& pwd, EmmErrorCode& errorCode,
                           bool CloseOnTermination);
    bool SendEnaDisabLoopDeviceCommand(bool enable, const QByteArray& pwd, std::uint8_t IndiceLoopLogico,
                                       std::uint8_t AddressDispositivo, std::uint8_t canale, EmmErrorCode& errorCode,
                                       bool CloseOnTermination);
    bool SendEnaDisabZoneCommand(bool enable, const QByteArray& pwd, std::uint16_t zoneIdx, EmmErrorCode& errorCode,
                                 bool CloseOnTermination);

    // --- The IP interface board, over TCP only -----------------------------------------------
    // The two section operations rely on the caller to have pointed the channel at the board
    // port. The other six refuse any other channel with code 19 and send nothing; they point
    // the channel at the board themselves and leave it closed and initialised on the IP
    // communicator's pass-through port (and, after restart, factory settings, firmware and the
    // whole write, with the communicator's board port).

    // The bytes of one section; NumBytesToRead 0 reads the whole section.
    bool ReadIPBoardSectionData(EmmErrorCode& errorCode, std::uint16_t SectionNumber, std::uint8_t NumBytesToRead,
                                QByteArray& DataReceived);
    // Writes one whole section: the data must be as long as the section.
    bool WriteIPBoardSectionData(EmmErrorCode& errorCode, std::uint16_t SectionNumber, const QByteArray& DataToWrite);
    // Reads the board's programming into the panel's IP board settings; on failure the settings
    // keep the sections read before it.
    bool ReadProgrammazioneSchedaIP(EmmErrorCode& errorCode, const TProgressEvent& OnProgress);
    // Writes the settings to the board and restarts it; after success the channel takes the
    // board code and key the board restarts with.
    bool WriteProgrammazioneSchedaIP(EmmErrorCode& errorCode, const TProgressEvent& OnProgress);
    // Whether the board answers on its port; sets its check section to 5.
    bool VerificaProgrammabilitaSchedaIP(EmmErrorCode& errorCode);
    bool SendResetToIpBoard(EmmErrorCode& errorCode);
    bool SendFactoryResetToIpBoard(EmmErrorCode& errorCode);
    // Uploads a board firmware image in blocks of the board's size, then restarts the board.
    bool SendFirmwareToIpBoard(EmmErrorCode& errorCode, const QByteArray& FirmwareData, const TProgressEvent& OnProgress);

protected:
    // Interprets a reply; on failure sets errorCode (and the detail). May throw: the manager
    // turns an exception into code 6 with its text as the detail.
    using PanelReplyCheck = std::function<void(QuorVantaMessage& reply, EmmErrorCode& errorCode)>;
    using BoardReplyCheck = std::function<void(PlexaMessage& reply, EmmErrorCode& errorCode)>;

    // One request to the panel with the channel's handling: initialise and open it when
    // needed, exchange, close it on failure or when asked. The reply is set whenever one was
    // parsed, the panel's error reply included.
    bool SendPanelMessage(const QuorVantaMessage& request, std::unique_ptr<QuorVantaMessage>& reply,
                          bool closeOnTermination, EmmErrorCode& errorCode);
    // The same for the IP board's own protocol (plain link frames).
    bool SendIpBoardMessage(const PlexaMessage& request, std::unique_ptr<PlexaMessage>& reply,
                            bool closeOnTermination, EmmErrorCode& errorCode);

    bool CanRetry(int attempt, EmmErrorCode errorCode, const SmmRetrySets& sets) const;

    // The attempt loop around one request: sends, lets `check` interpret the reply, and sends
    // again, PauseTimeBetweenAttempts_ms later, while CanRetry allows. True when an attempt
    // ended with code 0. A null check accepts every reply.
    // exchangeFailureText is added to the detail when an exchange fails.
    bool PanelRequest(const QuorVantaMessage& request, EmmErrorCode& errorCode, const SmmRetrySets& sets,
                      const PanelReplyCheck& check, bool closeOnTermination = false,
                      const QString& exchangeFailureText = QString());
    bool IpBoardRequest(const PlexaMessage& request, EmmErrorCode& errorCode, const SmmRetrySets& sets,
                        const BoardReplyCheck& check, bool closeOnTermination = false,
                        const QString& exchangeFailureText = QString());

    // The end of every operation: the channel is closed when asked or when the result is false.
    bool EndOperation(bool result, bool closeOnTermination);

    // One page of a write run: its request fields, and the text a failed send adds to the detail.
    struct SPageToWrite {
        EqvProgrammingPage_Type page;
        std::uint8_t param1 = 0;
        std::uint8_t param2 = 0;
        QByteArray bytes;
        bool addChecksum = true;
        QString failureText;
    };
    struct SWriteFlags {
        bool closeOnTermination = false;
        bool asSinglePage = false;
        bool sendEndWriting = false;
        // Put before the detail when the closing writing end fails.
        QString endFailureText;
        // The retry sets of a single-page send.
        SmmRetrySets singlePageSets;
    };
    using PageSource = std::function<SPageToWrite(int index)>;
    // Sends one page as a single-page or a block-page write, with the attempt loop.
    bool WritePage(const SPageToWrite& page, bool asSinglePage, EmmErrorCode& errorCode,
                   const SmmRetrySets& sets = {});
    // Writes count pages made by pageAt, stopping at the first that fails. In block mode the
    // writing end follows a failed page, or the last page when asked (sendEndWriting or
    // closeOnTermination), so the panel leaves its writing state. Ends the operation.
    bool WritePages(int count, const PageSource& pageAt, EmmErrorCode& errorCode, const SWriteFlags& flags);
    // One page with its checksum as a run of one; `writing` names it when it fails and, with a
    // blank after it, goes before the detail of a failed writing end.
    bool WriteOnePage(EqvProgrammingPage_Type page, const QByteArray& bytes, const QString& writing,
                      EmmErrorCode& errorCode, SWriteFlags flags);
    // The writing end of a block run, when due; its failure makes ok false and, when no code is
    // set yet, gives its code with endFailureText in front of its detail. The detail of an
    // earlier failure is kept.
    bool CloseBlockRun(bool ok, bool last, EmmErrorCode& errorCode, const SWriteFlags& flags);
    // A page read: the reply must have the size (and with checkSum a zero 8-bit sum), else code
    // 1 with badPageText; take interprets it.
    bool ReadPage(EqvProgrammingPage_Type page, std::uint8_t param1, std::uint8_t param2, int size, bool checkSum,
                  EmmErrorCode& errorCode, const SmmRetrySets& sets, const QString& badPageText,
                  const std::function<void(const QByteArray& page, EmmErrorCode& errorCode)>& take,
                  bool closeOnTermination = false);

    // A longer reply time-out for the requests of one operation, until the result is freed.
    std::unique_ptr<TRaisedReplyTimeout> RaiseReplyTimeout(int timeoutMs);

    IMessageManagerPanel* Panel() const { return panel_; }
    IMessageManagerTiming& Timing() const { return *timing_; }
    void SetDetail(const QString& detail) { AdditionalErrorInfo = detail; }
    void AppendDetail(const QString& text) { AdditionalErrorInfo += text; }

private:
    using Attempt = std::function<void(EmmErrorCode& errorCode)>;
    // Where the board keeps a section.
    struct SIpBoardSectionPlace {
        std::uint16_t address = 0;
        std::uint8_t length = 0;
    };
    // How a board operation leaves the channel: on the pass-through port, also with the board
    // port of the communicator, or also with its code and key.
    enum class BoardEnd { PassThroughPort, BoardPort, WholeBoard };
    using VersionPageTaker = std::function<void(const QByteArray& page, EmmErrorCode& errorCode)>;
    using OptionsPageTaker =
        std::function<void(const QByteArray& page, const SVerifyOptionsLayout& layout, EmmErrorCode& errorCode)>;

    template <class Reply, class Exchange>
    bool SendWithChannel(std::unique_ptr<Reply>& reply, bool closeOnTermination, EmmErrorCode& errorCode,
                         Exchange exchange);
    bool ExchangePanelMessage(const QuorVantaMessage& request, std::unique_ptr<QuorVantaMessage>& reply,
                              EmmErrorCode& errorCode);
    bool ExchangeIpBoardMessage(const PlexaMessage& request, std::unique_ptr<PlexaMessage>& reply,
                                EmmErrorCode& errorCode);
    // Sends the frame and waits for the reply with the channel's reply time-out.
    bool Transfer(const QByteArray& frame, EmmErrorCode& errorCode);
    bool Attempts(EmmErrorCode& errorCode, const SmmRetrySets& sets, const Attempt& attempt);
    void FailOnException(const std::exception& error, EmmErrorCode& errorCode);
    void AppendExchangeFailureText(const QString& text);
    // One boot-loader frame through the open bridge, its reply checked; reply may be null.
    bool BootLoaderExchange(const QByteArray& frame, EmmErrorCode& errorCode, QByteArray* reply);
    // After a failure: Stop frame (EraseAll first when asked) and bridge closed, their own
    // results dropped so that the failure's code and detail stay.
    void LeaveBootLoader(std::uint8_t peripheral, bool eraseFirst);

    void CheckSectionPlaceReply(const PlexaMessage& reply, std::uint16_t section, const QByteArray* dataToWrite,
                                EmmErrorCode& errorCode, SIpBoardSectionPlace& place);
    bool IpBoardSectionPlace(std::uint16_t section, const QByteArray* dataToWrite, EmmErrorCode& errorCode,
                             SIpBoardSectionPlace& place);
    bool ReadIpBoardSection(EmmErrorCode& errorCode, std::uint16_t number, QByteArray& bytes);
    bool EnsureIpBoardCheckSection(EmmErrorCode& errorCode, const std::function<void()>& beforeWrite);
    std::optional<SIpBoardSettings> IpBoardOperationSettings(EmmErrorCode& errorCode);
    bool PointChannelAtIpBoard(EmmErrorCode& errorCode, bool closeFirst);
    void ReturnChannelToPanel(const SIpBoardSettings& settings, BoardEnd end);
    bool SendIpBoardCommand(EmmErrorCode& errorCode, const QByteArray& command, const QString& failureText);

    // A language file's bytes, or code 25 with detailText and the path for a missing or empty one.
    std::optional<QByteArray> LanguageFile(const QString& path, const QString& detailText, EmmErrorCode& errorCode);

    // Starts a panel operation: a channel and a panel to work on, or the code why not.
    bool HasPanel(EmmErrorCode& errorCode);
    bool ReadCommunicatorPage(const SCommunicatorPage& page, EmmErrorCode& errorCode, bool closeOnTermination);
    bool WriteCommunicatorPage(const SCommunicatorPage& page, EmmErrorCode& errorCode, const SWriteFlags& flags);
    bool ReadPstnLabels(const SPstnLabelsKind& kind, EmmErrorCode& errorCode, bool closeOnTermination);
    bool WritePstnLabels(const SPstnLabelsKind& kind, EmmErrorCode& errorCode, const SWriteFlags& flags);
    // The bridged read's sections in the order of the table; false at the first that fails.
    bool ReadPstnBoardSections(EmmErrorCode& errorCode, std::vector<QByteArray>& sections);
    // '>' for the master, '1' to '7' for the slaves.
    std::uint8_t PanelAddressCharacter() const;
    bool CheckBrandAndType(const QByteArray& page, bool forUpgrade, EmmErrorCode& errorCode);
    // A version page of the panel or of a device on its bus: 29 bytes, else code 1.
    bool ReadVersionPage(std::uint8_t address, EmmErrorCode& errorCode, const VersionPageTaker& take);
    bool ReadBusVersions(std::uint8_t firstAddress, int count, EmmErrorCode& errorCode,
                         const std::function<void(int index, const QString& version)>& take);
    // The options page of the panel's family, size and checksum checked (code 1 with the text).
    bool ReadOptionsPage(EmmErrorCode& errorCode, const SmmRetrySets& sets, bool closeOnTermination,
                         const QString& badPageText, const OptionsPageTaker& take);

    // The options page's net address and installer password against the model (codes 23, 24).
    // plainPassword compares the first installer's code in every working mode.
    bool OptionsPageIdentityMatches(const QByteArray& page, const SVerifyOptionsLayout& layout, bool plainPassword,
                                    EmmErrorCode& code);

    using PageTaker = std::function<void(const QByteArray& page, EmmErrorCode& errorCode)>;
    // Hands a read page to import; a refusal sets refusedCode with the detail.
    PageTaker Importing(const std::function<bool(const QByteArray& page)>& import, const QString& detail,
                        EmmErrorCode refusedCode = mmeWRONG_DATA_RECEIVED);
    // Starts a configuration page operation: the fire panel to read into or write from, or
    // null with the code why not.
    TQVPanel* ConfigPanel(EmmErrorCode& errorCode);
    // Code 14 with the detail, the channel closed; always false.
    bool OutOfRange(EmmErrorCode& errorCode, const QString& detail);
    // The device capacity of the logic loop, or 0 (code 14, channel closed) when the loop or the
    // address (0 = every address) is not on the panel.
    int LoopCapacity(TQVPanel& panel, std::uint8_t logicLoop, std::uint8_t address, EmmErrorCode& errorCode);
    // The pages of one item (item 0: every item) of a kind of item pages, read into the model
    // or written from it; an item the panel does not have is code 14. Ends the operation.
    bool ReadItemPages(const SItemPage& kind, int item, EmmErrorCode& errorCode, bool closeOnTermination);
    bool WriteItemPages(const SItemPage& kind, int item, EmmErrorCode& errorCode, bool closeOnTermination,
                        bool asSinglePage, bool sendEndWriting);
    // One loop device and its labels, read into the logic loop or written from it.
    bool ReadLoopDeviceAt(TQVPanel& panel, std::uint8_t logicLoop, std::uint8_t address, std::uint8_t relPhisicalLoop,
                          EmmErrorCode& errorCode);
    bool WriteLoopDeviceAt(TQVPanel& panel, std::uint8_t logicLoop, std::uint8_t address, std::uint8_t relPhisicalLoop,
                           bool last, EmmErrorCode& errorCode, const SWriteFlags& flags);
    // Whether the address is to be written: on the second family a device is written for its own
    // physical loop only, and an empty slot is not written over the panel's device on another
    // physical loop (read first; a failed read skips the write with its code).
    bool LoopDeviceWanted(TQVPanel& panel, std::uint8_t logicLoop, std::uint8_t address, std::uint8_t relPhisicalLoop,
                          EmmErrorCode& errorCode);

    TCommunicationChannel* FCommChnl;
    QString AdditionalErrorInfo;
    QString FInstPwdForComms;
    std::uint8_t FNumAttempts = kDefaultNumAttempts;
    std::int32_t FPauseTimeBetweenAttempts_ms = kDefaultPauseMs;
    EQvErrorMessageCode_Type FLastErrorCode = EQvErrorMessageCode_Type::emcWRONG_FRAME_START;
    IMessageManagerPanel* panel_;
    IMessageManagerTiming* timing_;
    ExchangeHook exchangeHook_;
    std::vector<SSkippedLoopDevice> skippedLoopDevices_;
};
