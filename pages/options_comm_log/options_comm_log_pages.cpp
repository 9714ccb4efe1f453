/*
 * Registers a maker for each page type this layer provides: each one builds the matching frame
 * under the parent it is given and ignores its quint8 argument. It also gives the PSTN page the
 * maker of the voice-message editor it opens, so that page is built without depending on the
 * editor.
 */
#include "pages/options_comm_log/options_comm_log_pages.h"

#include "app/installation_view/installation_page_factories.h"
#include "pages/options_comm_log/clock/frame_clock_page.h"
#include "pages/options_comm_log/event_log/frame_log_page.h"
#include "pages/options_comm_log/events/frame_events_page.h"
#include "pages/options_comm_log/general_options/frame_opzioni_generali_page.h"
#include "pages/options_comm_log/ip/frame_ip_page.h"
#include "pages/options_comm_log/pstn/frame_pstn_page.h"
#include "pages/options_comm_log/voice_message/frame_voice_message.h"

void InstallOptionsCommLogPages()
{
    PageFactoryOf(EswPage_Type::ptOPTIONS) = [](QWidget* parent, quint8) { return new TFrameOpzioniGeneraliPage(parent); };
    PageFactoryOf(EswPage_Type::ptCLOCK) = [](QWidget* parent, quint8) { return new TFrameClockPage(parent); };
    PageFactoryOf(EswPage_Type::ptLOG) = [](QWidget* parent, quint8) { return new TFrameLogPage(parent); };
    PageFactoryOf(EswPage_Type::ptPSTN) = [](QWidget* parent, quint8) { return new TFramePSTNPage(parent); };
    PageFactoryOf(EswPage_Type::ptIP) = [](QWidget* parent, quint8) { return new TFrameIpPage(parent); };
    // The PSTN page's message selection is edited by the voice-message editor, which tells the
    // page when the list's texts change.
    TFramePSTNPage::SetVoiceMessageEditorMaker([](QWidget* parent, TQV733PSTN_VoxMex& message, TFramePSTNPage& page) {
        // The editor is linked to the message before it is connected, so it edits that message
        // from the start.
        auto* editor = new TFrameVoiceMessage(parent);
        editor->LinkMexEntry(&message);
        // Each change of the editor's message texts makes the PSTN page rebuild its message list;
        // Qt drops the connection when either object is destroyed.
        QObject::connect(editor, &TFrameVoiceMessage::messagesChanged, &page, &TFramePSTNPage::AggiornaListaMessaggi);
        return editor;
    });
    PageFactoryOf(EswPage_Type::ptEVENTS) = [](QWidget* parent, quint8) { return new TFrameEventsPage(parent); };
}
