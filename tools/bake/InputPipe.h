#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// Runs a program directly (no shell) with a stream to its standard input, for tools fed frame by frame. What the
/// program prints goes to a log file, read back into the error when it fails.
class InputPipe {
public:
    /// Starts args[0] found on PATH; throws std::runtime_error when it cannot.
    InputPipe(const std::vector<std::string>& args, std::filesystem::path log);
    /// Ends the program if Finish was not called.
    ~InputPipe();
    InputPipe(const InputPipe&) = delete;
    InputPipe& operator=(const InputPipe&) = delete;

    /// Throws std::runtime_error when the program has stopped reading.
    void Write(const void* data, std::size_t size);
    /// Closes its input and waits; throws std::runtime_error with its output on a non-zero exit or a signal.
    void Finish();

private:
    void CloseInput();
    int Wait();

    std::string program_;
    std::filesystem::path log_;
    int input_ = -1;
    pid_t pid_ = -1;
};

}  // namespace bake
