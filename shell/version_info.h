#pragma once

#include <QString>

namespace vexa {

// What the build says about the program: its version numbers and the product, comments and
// company texts. They are set once, in the top-level CMakeLists.txt, and compiled in.
struct VersionInfo {
    int versionMajor = 0;
    int versionMinor = 0;
    int versionBuild = 0;
    QString productName;
    QString comments;
    QString companyName;

    // The information of this build.
    static VersionInfo current();

    // "Version 3.0 (build 81)": each number in plain decimal, without leading zeros.
    QString versionText() const;
};

} // namespace vexa
