#include "quillbox/browser/EngineConfigReader.h"

#include "win/windows.h"

#include <memory>

namespace quillbox {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kDatabasesMarker = "\0DATABASES\0"sv;
constexpr std::string_view kTypeMarker = "\0TYPE\0"sv;
constexpr std::string_view kPathMarker = "PATH"sv;
constexpr std::string_view kSkipMarker = "SQLQRYMODE"sv;

bool is_token_byte(char c)
{
    auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte <= 0x7F;
}

bool equals_standard(std::string_view type)
{
    constexpr std::string_view kStandard = "STANDARD";
    if (type.size() != kStandard.size())
        return false;
    for (size_t i = 0; i < type.size(); ++i) {
        char c = type[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != kStandard[i])
            return false;
    }
    return true;
}

// Walks the alias list; position always lies within 0..data.size().
class AliasWalk {
public:
    explicit AliasWalk(std::string_view data) : m_data(data) {}

    // Moves past the next occurrence of marker; false when there is none.
    bool skip_past(std::string_view marker)
    {
        size_t at = m_data.find(marker, m_position);
        if (at == std::string_view::npos)
            return false;
        m_position = at + marker.size();
        return true;
    }

    // The next token, the position moved past it; false when the data ends first.
    bool next_token(std::string_view& token)
    {
        size_t start = m_position;
        while (start < m_data.size() && !is_token_byte(m_data[start]))
            ++start;
        if (start >= m_data.size()) {
            m_position = m_data.size();
            return false;
        }
        size_t end = start;
        while (end < m_data.size() && is_token_byte(m_data[end]))
            ++end;
        token = m_data.substr(start, end - start);
        m_position = end;
        return true;
    }

private:
    std::string_view m_data;
    size_t m_position = 0;
};

} // namespace

void read_engine_aliases(std::string_view data, const EngineAliasSink& found)
{
    if (data.size() > kEngineConfigReadLimit)
        data = data.substr(0, kEngineConfigReadLimit);
    AliasWalk walk(data);
    if (!walk.skip_past(kDatabasesMarker))
        return;
    for (;;) {
        std::string_view name, type, path;
        if (!walk.next_token(name) || !walk.skip_past(kTypeMarker) || !walk.next_token(type))
            return;
        if (!equals_standard(type)) {
            // Not found: the next alias starts where the type ended.
            walk.skip_past(kSkipMarker);
            continue;
        }
        if (!walk.skip_past(kPathMarker) || !walk.next_token(path))
            return;
        found(name, path);
    }
}

void read_engine_config_file(const char* dos_path, const EngineAliasSink& found)
{
    if (!dos_path || !*dos_path)
        return;
    win::HFILE file = win::_lopen(dos_path, win::OF_READ);
    if (file == win::HFILE_ERROR)
        return;
    auto buffer = std::make_unique<char[]>(kEngineConfigReadLimit);
    win::UINT read = win::_lread(file, buffer.get(), kEngineConfigReadLimit);
    win::_lclose(file);
    // 0xFFFF is the error value; a full 20000-byte read can never equal it.
    if (read == 0 || read == 0xFFFF || read > kEngineConfigReadLimit)
        return;
    read_engine_aliases(std::string_view(buffer.get(), read), found);
}

} // namespace quillbox
