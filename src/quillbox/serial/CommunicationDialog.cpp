// GETCOMMUNICATIONINFO and its dialog procedure SHOWCOMMUNCATIONINFO (the
// export's name has no I between the N and the C): the user picks a baud
// rate, data bits, stop bits, parity and a connector, COM1 to COM4. The
// dialog opens no port; the caller hands the values on to QBCOMOPEN.
//
// Each group is a set of radio buttons, of which the values passed in switch
// one on (values outside a group's buttons show its default); OK reads the
// buttons back, Cancel leaves the values as passed and the connector empty.
#include "quillbox.h"
#include "quillbox/frame/DialogFrame.h"
#include "quillbox/frame/DialogServices.h"
#include "quillbox/frame/ModuleInitialisers.h"
#include "quillbox/frame/ModuleObject.h"
#include "win/windows.h"

namespace quillbox {
namespace {

constexpr int16_t kConnectorList = 61;
constexpr int16_t kSevenDataBits = 24, kEightDataBits = 25;
constexpr int16_t kOneStopBit = 31, kTwoStopBits = 33;
constexpr int16_t kNoParity = 41, kOddParity = 42, kEvenParity = 43;

struct BaudButton {
    int16_t rate;
    int16_t id;
};
constexpr BaudButton kBaudButtons[] = {
    {110, 11}, {300, 12}, {600, 13}, {1200, 14}, {2400, 15}, {4800, 16}, {9600, 17}, {19200, 18},
};
constexpr int16_t kDefaultBaudButton = 15; // 2400

const char* const kConnectors[] = {"COM1", "COM2", "COM3", "COM4"};

struct CommunicationSettings {
    TextString caption;
    int16_t baud_rate = 0;
    int16_t data_bits = 0;
    int16_t stop_bits = 0;
    int16_t parity = 0;
    TextString connector; // also the result
};

constinit ModuleObject<CommunicationSettings> g_communication;

int16_t baud_button(int16_t rate)
{
    for (const BaudButton& button : kBaudButtons)
        if (button.rate == rate)
            return button.id;
    return kDefaultBaudButton;
}

int16_t parity_button(int16_t parity)
{
    switch (parity) {
    case 1: return kOddParity;
    case 2: return kEvenParity;
    default: return kNoParity;
    }
}

void fill_connectors(win::HWND dialog, const TextString& connector)
{
    win::SendDlgItemMessage(dialog, kConnectorList, win::LB_RESETCONTENT, 0, 0);
    for (const char* name : kConnectors)
        win::SendDlgItemMessage(dialog, kConnectorList, win::LB_ADDSTRING, 0, reinterpret_cast<win::LPARAM>(name));
    // Every entry begins with the empty text, so without a connector
    // nothing is chosen for the user.
    if (!connector.empty())
        win::SendDlgItemMessage(dialog, kConnectorList, win::LB_SELECTSTRING, 0,
                                reinterpret_cast<win::LPARAM>(connector.c_str()));
}

win::BOOL communication_init_dialog(win::HWND dialog)
{
    CommunicationSettings& state = *g_communication;
    Subclass3D(dialog);
    win::SetWindowText(dialog, state.caption.c_str());
    SetCheckState(dialog, baud_button(state.baud_rate), 1);
    SetCheckState(dialog, state.data_bits == 7 ? kSevenDataBits : kEightDataBits, 1);
    SetCheckState(dialog, state.stop_bits == 2 ? kTwoStopBits : kOneStopBit, 1);
    SetCheckState(dialog, parity_button(state.parity), 1);
    fill_connectors(dialog, state.connector);
    PlaceDialog(dialog);
    return win::TRUE;
}

void read_back(win::HWND dialog)
{
    CommunicationSettings& state = *g_communication;
    for (const BaudButton& button : kBaudButtons) {
        if (GetCheckState(dialog, button.id)) {
            state.baud_rate = button.rate;
            break;
        }
    }
    state.data_bits = GetCheckState(dialog, kSevenDataBits) ? 7 : 8;
    state.stop_bits = GetCheckState(dialog, kOneStopBit) ? 1 : 2;
    state.parity = GetCheckState(dialog, kEvenParity) ? 2 : GetCheckState(dialog, kOddParity) ? 1 : 0;
    auto index = static_cast<int16_t>(win::SendDlgItemMessage(dialog, kConnectorList, win::LB_GETCURSEL, 0, 0));
    if (index >= 0 && index <= 3)
        state.connector = kConnectors[index];
}

win::BOOL communication_ok(win::HWND dialog)
{
    read_back(dialog);
    win::EndDialog(dialog, 1);
    return win::TRUE;
}

win::BOOL communication_cancel(win::HWND dialog)
{
    g_communication->connector.clear();
    win::EndDialog(dialog, 0);
    return win::TRUE;
}

constexpr DialogHandlers kCommunicationDialog = {
    .init = communication_init_dialog, .ok = communication_ok, .cancel = communication_cancel};

void load_value(int16_t& value, const int16_t* from)
{
    value = from ? *from : 0;
}

void store_value(int16_t value, int16_t* to)
{
    if (to)
        *to = value;
}

} // namespace

void construct_communication_dialog()
{
    g_communication.construct();
}

void destroy_communication_dialog()
{
    g_communication.destroy();
}

} // namespace quillbox

using namespace quillbox;

extern "C" {

int16_t SHOWCOMMUNCATIONINFO(uint16_t dialog, uint16_t message, uint16_t wparam, intptr_t lparam)
{
    return dispatch_dialog_message(kCommunicationDialog, dialog, message, wparam, lparam);
}

// A dialog that could not be shown answers as Cancel does: the values stay
// as passed and no connector is chosen.
const char* GETCOMMUNICATIONINFO(uint16_t parent, const char* caption, int16_t* baud_rate, int16_t* data_bits,
                                 int16_t* stop_bits, int16_t* parity, const char* connector)
{
    CommunicationSettings& state = *g_communication;
    state.caption = caption ? caption : "";
    load_value(state.baud_rate, baud_rate);
    load_value(state.data_bits, data_bits);
    load_value(state.stop_bits, stop_bits);
    load_value(state.parity, parity);
    state.connector = connector ? connector : "";
    if (RunDialog("COMMUNICATION", parent, reinterpret_cast<win::DLGPROC>(SHOWCOMMUNCATIONINFO)) == -1)
        state.connector.clear();
    store_value(state.baud_rate, baud_rate);
    store_value(state.data_bits, data_bits);
    store_value(state.stop_bits, stop_bits);
    store_value(state.parity, parity);
    return state.connector.c_str();
}

} // extern "C"
