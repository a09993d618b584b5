#pragma once

#include <QString>

namespace vexa {

// What the program says about itself: its version numbers and the product, comments and
// company texts. They are set once, in the top-level CMakeLists.txt: compiled in, and on
// Windows also written into the program's version resource.
struct VersionInfo {
    int versionMajor = 0;
    int versionMinor = 0;
    int versionBuild = 0;
    QString productName;
    QString comments;
    QString companyName;

    // The information of the running program. On Windows it is read from the program's version
    // resource (a field the resource lacks keeps the build's value); elsewhere it is built().
    static VersionInfo current();
    // The values this build was made with, from the top-level CMakeLists.txt.
    static VersionInfo built();

    // "Version 3.0 (build 81)": each number in plain decimal, without leading zeros.
    QString versionText() const;
};

} // namespace vexa
