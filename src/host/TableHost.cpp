#include "host/TableHost.h"

#include <algorithm>

namespace host {
namespace {

constexpr win::WPARAM kNewPage = 991;
constexpr win::WPARAM kMessage = 992;
constexpr win::WPARAM kLineAtTop = 993;
constexpr win::WPARAM kLineAtBottom = 994;
constexpr win::WPARAM kPosition = 995;
constexpr int kPageList = 105;
constexpr uint32_t kDefaultPage = 12;
constexpr win::UINT kCountTimer = 8889;
constexpr win::UINT kCountPollMs = 25;

// A value inside a line: a tab or a line break of its own would split it.
void append_field(std::string& line, const std::string& value)
{
    for (char c : value)
        line += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
}

} // namespace

TableHost::TableHost(std::unique_ptr<TableSource> source, std::vector<HostColumn> columns, std::string key_field)
    : m_source(std::move(source))
    , m_columns(columns.empty() ? all_field_columns(*m_source) : std::move(columns))
    , m_key_field(std::move(key_field))
{
    std::vector<int> searchable;
    for (const HostColumn& column : m_columns)
        if (column.searchable)
            searchable.push_back(m_source->find_field(column.field));
    // A file's indexes are built in one pass over its records; a database's
    // orders are made when first used, since each costs a walk of its index
    // the first time, and most lookups never change the sorting field.
    m_source->prepare_orders(searchable);
}

bool TableHost::start(std::string& error)
{
    return m_variables.load(error);
}

TableOrder& TableHost::order_of(int field)
{
    auto& order = m_orders[std::max(field, -1)];
    if (!order)
        order = m_source->make_order(field);
    return *order;
}

bool TableHost::record_fields(uint32_t position, std::vector<std::string>& values)
{
    if (position >= count() || !order().read(position, 1, m_records) || m_records.empty())
        return false;
    values = std::move(m_records.front());
    return true;
}

bool TableHost::handle(win::HWND window, win::UINT message, win::WPARAM wparam, win::LPARAM lparam, win::LRESULT& result)
{
    if (message == win::WM_TIMER && wparam == kCountTimer) {
        send_position_when_counted();
        result = 0;
        return true;
    }
    if (message != win::WM_COMMAND || wparam != kLookupRequest)
        return false;
    m_window = window;
    serve(win::LOWORD(static_cast<win::DWORD>(lparam)));
    result = 0;
    return true;
}

uint32_t TableHost::page_size() const
{
    const int32_t lines = m_variables.get_long("SizeListBox");
    return lines > 0 ? static_cast<uint32_t>(lines) : kDefaultPage;
}

uint32_t TableHost::last_top()
{
    return count() > page_size() ? count() - page_size() : 0;
}

uint32_t TableHost::current_position()
{
    const int32_t record = m_variables.get_long("RecordNo");
    if (record < 1 || count() == 0)
        return 0;
    return std::min(static_cast<uint32_t>(record), count()) - 1;
}

// The dialog changes its key field only to one the user picked from the
// search-and-sort list; any other "LookupKey" leaves the order as it is.
void TableHost::take_key(const std::string& label)
{
    if (same_name(label, m_key_label) && m_order_field == m_source->find_field(m_key_field))
        return;
    for (const HostColumn& column : m_columns)
        if (column.searchable && same_name(column.label, label)) {
            m_key_label = label;
            m_key_field = column.field;
            break;
        }
    m_order_field = m_source->find_field(m_key_field);
}

void TableHost::serve(win::HWND dialog)
{
    if (!m_failure.empty())
        return; // the lookup is being cancelled
    if (dialog != m_dialog) {
        // A new lookup starts sorted by the key field it was given.
        m_dialog = dialog;
        m_key_label.clear();
        m_top = 0;
    }
    const std::string operation = m_variables.get("Operation");
    if (operation == "FindFirst")
        find_first();
    else if (operation == "FindNextMatch" || operation == "FindPrevMatch")
        find_match(operation == "FindNextMatch");
    else if (operation == "NextRecord")
        next_record();
    else if (operation == "PriorRecord")
        prior_record();
    else if (operation == "NextPage") {
        const uint32_t top = std::min(m_top + page_size(), last_top());
        if (top > m_top)
            send_page(top);
    } else if (operation == "PriorPage") {
        const uint32_t top = m_top > page_size() ? m_top - page_size() : 0;
        if (top != m_top)
            send_page(top);
    } else if (operation == "FirstPage")
        send_page(0);
    else if (operation == "LastPage")
        send_page(last_top());
    else if (operation == "SetNewTop") {
        const int32_t top = m_variables.get_long("TopRecord") - 1;
        send_page(std::min(static_cast<uint32_t>(std::max(top, 0)), last_top()));
    } else if (operation == "ViewCurrent")
        view_current();
    else if (operation == "CurrentPage")
        send_page(m_top);
    else if (operation.starts_with("UserButton") && m_user_button)
        m_user_button(operation.back() - '0', dialog);
    check_failure();
}

// The table is gone: say why over the lookup, then end it as Cancel does.
bool TableHost::check_failure()
{
    if (!m_failure.empty() || !order().failed())
        return false;
    m_failure = order().error();
    m_variables.set("Title", "Table Lookup");
    m_variables.set("Line", m_failure);
    send_command(kMessage);
    win::PostMessage(m_dialog, win::WM_COMMAND, win::IDCANCEL, 0);
    return true;
}

void TableHost::find_first()
{
    take_key(m_variables.get("LookupKey"));
    const std::string value = m_variables.get("LookupVal");
    if (value.empty()) {
        send_page(0); // needs no count: a large table's first page shows at once
        return;
    }
    const uint32_t found = order().lower_bound(value);
    // Past every record: the last page.
    send_page(found < count() ? found : last_top());
}

void TableHost::find_match(bool forward)
{
    const std::string value = m_variables.get("LookupVal");
    uint32_t low = 0, high = count();
    if (!value.empty()) {
        low = order().lower_bound(value);
        high = order().match_end(value);
    }
    const uint32_t current = current_position();
    if (forward && std::max(current + 1, low) < high) {
        send_page(std::max(current + 1, low));
        return;
    }
    if (!forward && current > 0 && high > 0 && std::min(current - 1, high - 1) >= low) {
        send_page(std::min(current - 1, high - 1));
        return;
    }
    win::MessageBeep(0);
}

// The dialog selects the new last line after its Down key and the first
// line after the scroll bar's line down; the host asks it which.
void TableHost::next_record()
{
    if (m_top + page_size() >= count())
        return;
    ++m_top;
    m_variables.set("Line", line_at(m_top + page_size() - 1));
    send_command(kLineAtBottom);
    const auto line = static_cast<int16_t>(win::SendDlgItemMessage(m_dialog, kPageList, win::LB_GETCURSEL, 0, 0));
    send_position(static_cast<int32_t>(m_top + static_cast<uint32_t>(std::max<int16_t>(line, 0)) + 1));
}

void TableHost::prior_record()
{
    if (m_top == 0)
        return;
    --m_top;
    m_variables.set("Line", line_at(m_top));
    send_command(kLineAtTop);
    send_position(static_cast<int32_t>(m_top + 1));
}

void TableHost::view_current()
{
    std::string fields;
    std::vector<std::string> values;
    if (count() > 0 && record_fields(current_position(), values))
        for (size_t i = 0; i < m_source->fields().size() && i < values.size(); ++i) {
            if (i > 0)
                fields += '\n';
            append_field(fields, m_source->fields()[i].name);
            fields += '\t';
            append_field(fields, values[i]);
        }
    m_variables.set("CurrentFields", fields);
}

// The fields of the columns in the order of the headings: the key column
// first, then every column of another field name, in definition order.
std::string TableHost::line_at(uint32_t position)
{
    if (!order().read(position, 1, m_records) || m_records.empty())
        return {};
    return line_of(m_records.front());
}

std::string TableHost::line_of(const std::vector<std::string>& values) const
{
    std::string line;
    std::vector<const HostColumn*> order;
    for (const HostColumn& column : m_columns)
        if (same_name(column.field, m_key_field)) {
            order.push_back(&column);
            break;
        }
    for (const HostColumn& column : m_columns)
        if (!same_name(column.field, m_key_field))
            order.push_back(&column);
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0)
            line += '\t';
        const int field = m_source->find_field(order[i]->field);
        if (field >= 0 && static_cast<size_t>(field) < values.size())
            append_field(line, values[static_cast<size_t>(field)]);
    }
    return line;
}

void TableHost::send_page(uint32_t top)
{
    m_top = top;
    std::string page;
    order().read(top, page_size(), m_records);
    for (size_t i = 0; i < m_records.size(); ++i) {
        if (i > 0)
            page += '\n';
        page += line_of(m_records[i]);
    }
    m_variables.set("Line", page);
    send_command(kNewPage);
    send_position(static_cast<int32_t>(top + 1));
}

void TableHost::send_position(int32_t record_number)
{
    if (m_position_due) {
        m_position_due = false;
        win::KillTimer(m_window, kCountTimer);
    }
    if (!order().size_known() && m_window) {
        m_position_due = true;
        win::SetTimer(m_window, kCountTimer, kCountPollMs, nullptr);
        return;
    }
    m_variables.set_long("RecordNo", count() > 0 ? record_number : 0);
    m_variables.set_long("NumRecords", count());
    send_command(kPosition);
}

// The dialog may have moved its selection since the page came: the record
// it shows selected is the page's top plus the selected line.
void TableHost::send_position_when_counted()
{
    if (!m_position_due || !m_failure.empty() || (!order().size_known() && !order().failed()))
        return;
    m_position_due = false;
    win::KillTimer(m_window, kCountTimer);
    if (check_failure())
        return;
    const auto line = static_cast<int16_t>(win::SendDlgItemMessage(m_dialog, kPageList, win::LB_GETCURSEL, 0, 0));
    send_position(static_cast<int32_t>(m_top + static_cast<uint32_t>(std::max<int16_t>(line, 0)) + 1));
}

void TableHost::send_command(win::WPARAM command) const
{
    win::SendMessage(m_dialog, win::WM_COMMAND, command, 0);
}

} // namespace host
