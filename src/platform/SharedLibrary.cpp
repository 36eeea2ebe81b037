/*
 * Opens a library with dlopen and looks up symbols in it; once opening has failed, each lookup
 * gives null.
 */
#include "platform/SharedLibrary.h"

#include "platform/Log.h"

#include <string>

#include <dlfcn.h>

SharedLibrary::SharedLibrary(const char* file, const char* who) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ == nullptr) {
        // dlerror forgets its message once read, so it is called once.
        const char* why = dlerror();
        Log::Line(who, std::string("cannot open ") + file + ": " + (why != nullptr ? why : "unknown error"));
    }
}

void* SharedLibrary::Symbol(const char* name) const {
    return handle_ != nullptr ? dlsym(handle_, name) : nullptr;
}
