// The interface every display backend implements. Calls report failure as
// values (a Status with a message), never by exceptions.
#pragma once

#include <string>
#include <utility>

namespace win::display {

class Status {
public:
    static Status success() { return Status(); }
    static Status failure(std::string message) { return Status(std::move(message)); }
    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const std::string& message() const { return m_message; }

private:
    Status() = default;
    explicit Status(std::string message) : m_ok(false), m_message(std::move(message)) {}
    bool m_ok = true;
    std::string m_message;
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual std::string name() const = 0;
    // Connects to the display; a backend that failed to open is not used.
    virtual Status open() = 0;
    virtual void close() = 0;
    // Whether a person can give input: only then may the layer wait for it.
    virtual bool takes_input() const = 0;
    // Turns the real input that arrived into the layer's input events, without waiting.
    virtual Status pump() = 0;
    // Waits at most milliseconds for real input and turns it into events.
    virtual Status wait(int milliseconds) = 0;
    // Shows the layer's windows as they are now.
    virtual Status present() = 0;
};

} // namespace win::display
