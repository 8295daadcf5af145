#pragma once

#include <memory>

#include "platform/console.h"

namespace sundial {

/// The host for pipes and files: lines in, plain UTF-8 out.
std::unique_ptr<Host> openPlainStream();

}  // namespace sundial
