#pragma once
// Dotted version numbers ("1.3.5", "1.5.14.2") compared component by component as numbers;
// a missing component is lower than any present one ("1.3" < "1.3.0").
#include <optional>
#include <string>
#include <vector>

namespace pawvilla {

class Version {
public:
    // None for empty text, non-numeric components, more than four components or fewer than two.
    static std::optional<Version> parse(const std::string& text);
    Version(int major, int minor, int build = -1, int revision = -1);

    int major() const { return parts_[0]; }
    int minor() const { return parts_[1]; }
    int build() const { return parts_[2]; }
    int revision() const { return parts_[3]; }
    std::string toString() const;

    auto operator<=>(const Version& o) const = default;

private:
    int parts_[4];  // -1 = missing
};

}  // namespace pawvilla
