// The reference table host: the host side of the table lookup's protocol,
// served from a table. Installed as the handler of a HostWindow, it answers
// each request (WM_COMMAND 8888, the dialog's handle in the low word of the
// long parameter) the way the dialog expects:
//
//   "Operation"          | what the host does                                 | answer
//   FindFirst            | sorts by the field "LookupKey" names; the first    | 991, 995
//                        | record that begins with "LookupVal" (or follows)   |
//                        | heads the page                                     |
//   FindNextMatch / Prev | the next / previous record that begins with        | 991, 995
//                        | "LookupVal" heads the page (none: a beep)          |
//   NextRecord           | one record scrolled in at the bottom               | 994, 995
//   PriorRecord          | one record scrolled in at the top                  | 993, 995
//   NextPage / PriorPage | a page on / back (the last page is a full one)     | 991, 995
//   FirstPage / LastPage | the first / last page                              | 991, 995
//   SetNewTop            | the page starts at "TopRecord"                     | 991, 995
//   ViewCurrent          | "CurrentFields" = every field of record "RecordNo" | (sent)
//   CurrentPage          | the page again                                     | 991, 995
//   UserButton1..4       | the user-button handler, when one is set           |
//
// "RecordNo" is the record's position in the current order (1-based) and
// "NumRecords" the table's size. Lines carry the columns' fields in the
// order of the headings: the key column first, then the others. Every
// request costs O(log n + page lines) whatever the table's size: each
// searchable field has an order (TableOrder.h), made when the host starts.
//
// While a large database table is still being counted, a page goes to the
// dialog at once and its position (995) follows when the count is there:
// a timer of the host window asks for it. The dialog's counter shows the
// record it has selected by then.
//
// A table that cannot be reached any more (a lost connection) ends the
// lookup: the host shows the reason in the library's message dialog (992)
// and then cancels the dialog.
//
// The variables are read and written through the library's own exports,
// as any host program reaches them (HostVariables.h).
#pragma once

#include "host/HostColumns.h"
#include "host/HostVariables.h"
#include "host/TableOrder.h"
#include "host/TableSource.h"
#include "win/windows.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace host {

constexpr win::WPARAM kLookupRequest = 8888;

class TableHost {
public:
    // columns empty: every field of the table. key_field: the key field
    // QBTABLELOOKUP is given (the dialog starts sorted by it).
    TableHost(std::unique_ptr<TableSource> source, std::vector<HostColumn> columns, std::string key_field);

    // Loads the library's variable exports; false with a message.
    bool start(std::string& error);

    // A HostHandler (HostWindow.h): true for the requests it answered.
    bool handle(win::HWND window, win::UINT message, win::WPARAM wparam, win::LPARAM lparam, win::LRESULT& result);
    // Answers one request for the dialog; the operation is read from "Operation".
    void serve(win::HWND dialog);

    // Called for "UserButton1".."UserButton4" with the button's number.
    void set_user_button_handler(std::function<void(int button, win::HWND dialog)> handler)
    {
        m_user_button = std::move(handler);
    }

    const std::vector<HostColumn>& columns() const { return m_columns; }
    const TableSource& source() const { return *m_source; }
    // The order by a source field (-1: as stored), made on first use.
    TableOrder& order_of(int field);
    // The number of records, as the current order counts them.
    uint32_t count() { return order().size(); }
    // Every field of the record at a position of the current order.
    bool record_fields(uint32_t position, std::vector<std::string>& values);
    // Why the table could not be read ("" while it can).
    std::string failure() const { return m_failure; }
    // The current order's field (-1: the table's stored order).
    int order_field() const { return m_order_field; }
    uint32_t top() const { return m_top; }

private:
    TableOrder& order() { return order_of(m_order_field); }
    uint32_t page_size() const;
    uint32_t last_top();
    uint32_t current_position(); // 0-based, from "RecordNo"
    bool check_failure();

    void find_first();
    void find_match(bool forward);
    void next_record();
    void prior_record();
    void view_current();
    void take_key(const std::string& label);

    std::string line_of(const std::vector<std::string>& values) const;
    std::string line_at(uint32_t position);
    void send_page(uint32_t top);
    void send_position(int32_t record_number);
    // The position of the page the dialog shows, once the count is known.
    void send_position_when_counted();
    void send_command(win::WPARAM command) const;

    std::unique_ptr<TableSource> m_source;
    std::vector<HostColumn> m_columns;
    HostVariables m_variables;
    std::map<int, std::unique_ptr<TableOrder>> m_orders;
    std::string m_key_field;  // the dialog's key field name, as it follows it
    std::string m_key_label;
    int m_order_field = -1;
    uint32_t m_top = 0;
    win::HWND m_dialog = 0;
    win::HWND m_window = 0; // the host window the requests come to
    bool m_position_due = false;
    std::vector<std::vector<std::string>> m_records;
    std::string m_failure;
    std::function<void(int, win::HWND)> m_user_button;
};

} // namespace host
