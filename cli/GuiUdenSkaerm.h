// The fonts of a drawing need a GUI application, but the tool draws into
// files and must run where there is no display.
#pragma once

#include <QGuiApplication>

#include <memory>

namespace vexa::cli {

/// A GUI application on the offscreen platform, for as long as it is held.
std::unique_ptr<QGuiApplication> StartGuiUdenSkaerm();

} // namespace vexa::cli
