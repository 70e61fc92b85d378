#include "quillbox/dialogs/lookup/LookupRequests.h"

#include "quillbox.h"
#include "quillbox/dialogs/lookup/LookupState.h"
#include "win/windows.h"

namespace quillbox {
namespace {

win::LPARAM request_parameter()
{
    return static_cast<win::LPARAM>(win::MAKELONG(g_lookup->dialog, 0));
}

} // namespace

void post_request(const char* operation)
{
    QBSETSTRINGVAR("Operation", operation);
    win::PostMessage(g_lookup->host, win::WM_COMMAND, kLookupRequest, request_parameter());
}

void send_request(const char* operation)
{
    QBSETSTRINGVAR("Operation", operation);
    win::SendMessage(g_lookup->host, win::WM_COMMAND, kLookupRequest, request_parameter());
}

} // namespace quillbox
