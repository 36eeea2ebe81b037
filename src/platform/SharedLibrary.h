#pragma once

// A shared library opened at its first use instead of linked, for what a launch
// does not need before its first frame (sound, pictures, HTTP): each costs every
// start the time to load it and the libraries it brings. Once open it stays open
// for the process, as what it made (decoded clips, transfers) may outlive its user.
class SharedLibrary {
public:
    // Opens `file`; when it cannot, logs "cannot open FILE: why" under `who` and is not open.
    SharedLibrary(const char* file, const char* who);

    bool IsOpen() const { return handle_ != nullptr; }

    // Sets `function` to the library's `name`: false (and null) when the library is not open or lacks it.
    template <typename F> bool Find(const char* name, F& function) const {
        function = reinterpret_cast<F>(Symbol(name));
        return function != nullptr;
    }

private:
    void* Symbol(const char* name) const;

    void* handle_ = nullptr;
};
