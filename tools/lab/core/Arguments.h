#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lab {

/// A command line that cannot be followed.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words after a command's name. The command takes its options, then its other words, then calls
/// `finish`. Whatever is malformed or out of range throws a UsageError.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

    // Options such as "--games 40"; nothing when absent.
    std::optional<std::string> text(std::string_view option);
    std::optional<int> integer(std::string_view option, int low, int high);
    std::optional<double> seconds(std::string_view option);
    /// "--seed", or 1.
    int seed();

    /// The first word that is left, if any.
    std::optional<std::string> word();
    int integerWord(std::string_view meaning, int low, int high);

    /// Refuses any word that has not been taken.
    void finish() const;

    template <class T>
    static T required(std::optional<T> value, std::string_view what) {
        if (!value) throw UsageError(std::string(what) + " is missing");
        return *std::move(value);
    }

private:
    std::vector<std::string> _words;
};

}  // namespace lab
