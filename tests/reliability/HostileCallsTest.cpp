// Every built export called with hostile arguments, one export a test: null
// pointers for its strings and pointers, texts of 100,000 characters,
// positions and counts at the edges of 16 bits, and window handles that were
// never valid or belong to destroyed windows. Each call must return (dialogs
// it opens are ended) with a well-formed result and no dialog left open.
#include "script/caller/ExportSignature.h"
#include "host/ExportTypes.h"
#include "host/HostClasses.h"
#include "host/HostWindow.h"
#include "reliability/DialogEnder.h"
#include "win/windows.h"
#include "win/user/LayerControl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using script::Argument;
using script::ExportSignature;
using script::Kind;

const std::string kLongText(100000, 'A');
// Long, and full of the separators the list and pair parsers split on.
const std::string kLongList = [] {
    std::string text;
    while (text.size() < 100000)
        text += "name,1\n\tx|y;\r\n";
    return text.substr(0, 100000);
}();

// One value a parameter is given, with how the failure message names it.
struct Value {
    std::string label;
    int64_t integer = 0;
    double number = 0;
    const char* text = nullptr;
    bool pointer = false; // a pointer kind: point at a cell holding integer
};

bool is_dialog_procedure(const ExportSignature& row)
{
    return row.parameter_count == 4 && row.parameters[0] == Kind::Hwnd && row.parameters[1] == Kind::U16 &&
           row.parameters[3] == Kind::LParam;
}

bool is_skipped(const ExportSignature& row)
{
    return !row.built || is_dialog_procedure(row) || std::strcmp(row.name, "WEP") == 0 ||
           std::strcmp(row.name, "LIBMAIN") == 0;
}

class HostileCallsTest : public testing::TestWithParam<const ExportSignature*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host::register_host_classes());
        m_library = win::LoadLibrary("QUILLBOX.DLL");
        ASSERT_GT(m_library, 32) << "libquillbox.so not found beside the system layer";
        m_host = std::make_unique<host::HostWindow>("Host");
        host::HostWindow gone("Destroyed");
        m_destroyed = gone.handle();
        win::HWND child = win::CreateWindow("BUTTON", "Gone", win::WS_CHILD, 0, 0, 10, 10, m_host->handle(), 0, 0, nullptr);
        win::DestroyWindow(child);
        m_destroyed_child = child;
    }
    void TearDown() override
    {
        m_host.reset();
        if (m_library > 32)
            win::FreeLibrary(m_library);
    }

    // The baseline value of a kind: harmless, so that one hostile value at a
    // time reaches the code behind it.
    Value benign(Kind kind) const
    {
        switch (kind) {
        case Kind::Str: return {"\"a\"", 0, 0, "a"};
        case Kind::Hwnd: return {"host", m_host->handle()};
        case Kind::PI16:
        case Kind::PI32: return {"&0", 0, 0, nullptr, true};
        case Kind::F64: return {"1.0", 0, 1.0};
        default: return {"1", 1};
        }
    }

    std::vector<Value> hostile(Kind kind) const
    {
        std::vector<Value> values;
        switch (kind) {
        case Kind::Str:
            values = {{"null"}, {"\"\"", 0, 0, ""}, {"100000 x A", 0, 0, kLongText.c_str()},
                      {"100000-character list", 0, 0, kLongList.c_str()}};
            break;
        case Kind::I16:
        case Kind::U16:
        case Kind::I32:
            for (int64_t v : {-32768, -1, 0, 32767})
                values.push_back({std::to_string(v), v});
            if (kind == Kind::I32) {
                values.push_back({"INT32_MIN", std::numeric_limits<int32_t>::min()});
                values.push_back({"INT32_MAX", std::numeric_limits<int32_t>::max()});
            }
            break;
        case Kind::F64:
            for (double v : {-32768.0, -1.0, 0.0, 32767.0, -1e308, 1e308})
                values.push_back({std::to_string(v), 0, v});
            values.push_back({"NaN", 0, std::nan("")});
            values.push_back({"inf", 0, std::numeric_limits<double>::infinity()});
            break;
        case Kind::Hwnd:
            values = {{"0", 0}, {"0xFFFF", 0xFFFF}, {"0x7FFF", 0x7FFF}, {"0x1234", 0x1234},
                      {"destroyed window", m_destroyed}, {"destroyed child", m_destroyed_child}};
            break;
        case Kind::PI16:
        case Kind::PI32:
            values.push_back({"null"});
            for (int64_t v : {-32768, -1, 0, 32767})
                values.push_back({"&" + std::to_string(v), v, 0, nullptr, true});
            if (kind == Kind::PI32) {
                values.push_back({"&INT32_MIN", std::numeric_limits<int32_t>::min(), 0, nullptr, true});
                values.push_back({"&INT32_MAX", std::numeric_limits<int32_t>::max(), 0, nullptr, true});
            }
            break;
        default: values = {{"0", 0}}; break;
        }
        return values;
    }

    // Module handles the library may be asked to free: never our own.
    bool frees_a_loaded_module(const ExportSignature& row, const std::vector<Value>& values) const
    {
        if (std::strcmp(row.name, "QBFREELIBRARY") != 0)
            return false;
        auto handle = static_cast<win::HINSTANCE>(values[0].integer);
        return handle == m_library || handle == win::GetModuleHandle("CTL3DV2.DLL");
    }

    void call(const ExportSignature& row, const std::vector<Value>& values)
    {
        if (frees_a_loaded_module(row, values))
            return;
        std::string described = std::string(row.name) + "(";
        std::vector<Argument> arguments(row.parameter_count);
        std::vector<int16_t> shorts(row.parameter_count);
        std::vector<int32_t> longs(row.parameter_count);
        for (size_t i = 0; i < row.parameter_count; ++i) {
            const Value& v = values[i];
            described += (i ? ", " : "") + v.label;
            Kind kind = row.parameters[i];
            if (kind == Kind::Str) arguments[i].text = v.text;
            else if (kind == Kind::F64) arguments[i].number = v.number;
            else if (kind == Kind::PI16) {
                shorts[i] = static_cast<int16_t>(v.integer);
                arguments[i].short_pointer = v.pointer ? &shorts[i] : nullptr;
            } else if (kind == Kind::PI32) {
                longs[i] = static_cast<int32_t>(v.integer);
                arguments[i].long_pointer = v.pointer ? &longs[i] : nullptr;
            } else arguments[i].integer = v.integer;
        }
        described += ")";
        if (std::getenv("QUILLBOX_HOSTILE_VERBOSE"))
            std::fprintf(stderr, "calling %s\n", described.c_str());
        SCOPED_TRACE(described);

        win::FARPROC address = win::GetProcAddress(m_library, row.name);
        ASSERT_NE(address, nullptr);
        m_ender.reset();
        script::Result result = row.invoke(address, arguments.data());
        EXPECT_FALSE(m_ender.hung()) << described << " kept a modal loop running";
        EXPECT_EQ(win::modal_depth(), 0) << described << " left a dialog open";
        if (row.result == Kind::Str) {
            ASSERT_NE(result.text, nullptr) << described << " returned a null string";
            EXPECT_LE(std::strlen(result.text), 1u << 20) << described;
        }
        if (std::strcmp(row.name, "QBCOMOPEN") == 0) {
            EXPECT_EQ(result.integer, 0) << described << ": no such port in [Ports]";
        }
    }

    win::HINSTANCE m_library = 0;
    std::unique_ptr<host::HostWindow> m_host;
    win::HWND m_destroyed = 0;
    win::HWND m_destroyed_child = 0;
    reliability::DialogEnder m_ender;
};

TEST_P(HostileCallsTest, EveryHostileArgumentGivesANeutralResult)
{
    const ExportSignature& row = *GetParam();
    std::vector<Value> baseline;
    for (size_t i = 0; i < row.parameter_count; ++i)
        baseline.push_back(benign(row.parameters[i]));
    call(row, baseline);

    // One hostile value at a time...
    for (size_t i = 0; i < row.parameter_count; ++i) {
        for (const Value& v : hostile(row.parameters[i])) {
            std::vector<Value> values = baseline;
            values[i] = v;
            call(row, values);
        }
    }
    // ...then every parameter at its first hostile value (null, -32768,
    // handle 0) and at its last (the longest text, the largest number).
    std::vector<Value> all_first, all_last;
    for (size_t i = 0; i < row.parameter_count; ++i) {
        std::vector<Value> values = hostile(row.parameters[i]);
        all_first.push_back(values.front());
        all_last.push_back(values.back());
    }
    call(row, all_first);
    call(row, all_last);
}

TEST_F(HostileCallsTest, PortsThatAreNotConfiguredAreRefused)
{
    auto open = reinterpret_cast<exports::QBCOMOPEN::Function>(win::GetProcAddress(m_library, "QBCOMOPEN"));
    ASSERT_NE(open, nullptr);
    for (const char* name : {"COM9", "COM0", "NOPORT", "", kLongText.c_str()}) {
        m_ender.reset();
        EXPECT_EQ(open(name, 9600, 8, 1, 0, 1024, 1024), 0) << name;
        EXPECT_EQ(win::modal_depth(), 0);
    }
    auto write = reinterpret_cast<exports::QBCOMWRITE::Function>(win::GetProcAddress(m_library, "QBCOMWRITE"));
    auto read = reinterpret_cast<exports::QBCOMREAD::Function>(win::GetProcAddress(m_library, "QBCOMREAD"));
    ASSERT_NE(write, nullptr);
    ASSERT_NE(read, nullptr);
    write("after a refused open");
    EXPECT_STREQ(read(), "");
}

std::vector<const ExportSignature*> hostile_targets()
{
    std::vector<const ExportSignature*> rows;
    for (size_t i = 0; i < script::kExportSignatureCount; ++i)
        if (!is_skipped(script::kExportSignatures[i]))
            rows.push_back(&script::kExportSignatures[i]);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Exports, HostileCallsTest, testing::ValuesIn(hostile_targets()),
                         [](const testing::TestParamInfo<const ExportSignature*>& info) {
                             return std::string(info.param->name);
                         });

} // namespace
