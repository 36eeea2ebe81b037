#pragma once

#include <string>

// Facts fixed when the game is built (CMake options and the project version).
namespace BuildInfo {
bool Release();
int DefaultLanguageType();
std::string AppVersion();
std::string AppIdentifier();
std::string SourceContentFolder();
std::string BuildContentFolder();
// The support mail addresses the build was configured with (a release build's are checked real).
std::string SupportMail();
std::string CashSupportMail();
} // namespace BuildInfo
