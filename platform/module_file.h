#pragma once

#include <string>

// Full path of the running executable; empty when the system will not tell.
std::string ModuleFileName();
