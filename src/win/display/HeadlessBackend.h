// No display: windows are only rendered when a snapshot asks for them, and
// no input ever comes.
#pragma once

#include "win/display/Backend.h"

namespace win::display {

class HeadlessBackend : public Backend {
public:
    std::string name() const override { return "headless"; }
    Status open() override { return Status::success(); }
    void close() override {}
    bool takes_input() const override { return false; }
    Status pump() override { return Status::success(); }
    Status wait(int) override { return Status::failure("a headless display has no input to wait for"); }
    Status present() override;
};

} // namespace win::display
