// A test fixture that starts the library's module-wide objects before each
// test and ends them after it, as loading and unloading the library does.
#pragma once

#include "quillbox.h"
#include "quillbox/frame/ModuleLifecycle.h"

#include <gtest/gtest.h>

class LibraryTest : public testing::Test {
protected:
    void SetUp() override { quillbox::construct_module_objects(); }
    void TearDown() override { WEP(0); }
};
