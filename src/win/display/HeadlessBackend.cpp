#include "win/display/HeadlessBackend.h"

#include "win/render/render.h"

namespace win::display {

// Keeps the pictures current, so that a snapshot costs only what changed since.
Status HeadlessBackend::present()
{
    render::update();
    return Status::success();
}

} // namespace win::display
