#pragma once

#include <dlfcn.h>

namespace desktop {

// Looks up `name` in a library opened with dlopen, typed as `function`
// already is (declared from the library's own header); false when it is
// not there.
template <typename Function>
bool resolve(void* library, const char* name, Function*& function)
{
    function = reinterpret_cast<Function*>(dlsym(library, name));
    return function != nullptr;
}

} // namespace desktop
