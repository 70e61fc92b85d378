// Test fixture: a module registered with the resources compiled from a small
// script, unregistered again at the end of the test.
#pragma once

#include "ResourceBuilder.h"
#include "ScriptParser.h"
#include "win/windows.h"

#include <gtest/gtest.h>

#include <string>

namespace resource_test {

inline rc::Bytes compile_script(const std::string& text)
{
    auto parsed = rc::parse_script(text, "test.rcs");
    EXPECT_TRUE(parsed.ok()) << (parsed.errors.empty() ? "" : parsed.errors.front());
    return rc::resource_directory_bytes(parsed.script);
}

class RegisteredModule {
public:
    RegisteredModule(const char* name, rc::Bytes bytes) : m_bytes(std::move(bytes))
    {
        const win::ModuleImage image {name, nullptr, 0, m_bytes.empty() ? nullptr : m_bytes.data(), m_bytes.size()};
        m_instance = win::register_module(image);
    }
    ~RegisteredModule() { unregister(); }
    RegisteredModule(const RegisteredModule&) = delete;
    RegisteredModule& operator=(const RegisteredModule&) = delete;

    win::HINSTANCE instance() const { return m_instance; }
    void unregister()
    {
        if (m_instance)
            win::unregister_module(m_instance);
    }
    const rc::Bytes& bytes() const { return m_bytes; }

private:
    rc::Bytes m_bytes;
    win::HINSTANCE m_instance = 0;
};

} // namespace resource_test
