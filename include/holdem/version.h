// The version of the holdem libraries whose headers these are; the build reads it from here.
#pragma once

// Semantic versioning: the major version changes, with the libraries' sonames, whenever a program
// built against an earlier release could break or get numbers of another meaning (handStrength's
// strengths among them); the minor version adds to the interface; the patch version mends.
#define HOLDEM_VERSION_MAJOR 5
#define HOLDEM_VERSION_MINOR 0
#define HOLDEM_VERSION_PATCH 0
// The three in one number that grows with every release: 30102 for 3.1.2.
#define HOLDEM_VERSION \
    (HOLDEM_VERSION_MAJOR * 10000 + HOLDEM_VERSION_MINOR * 100 + HOLDEM_VERSION_PATCH)
// The version as text, "3.1.2".
#define HOLDEM_VERSION_TEXT_(major, minor, patch) #major "." #minor "." #patch
#define HOLDEM_VERSION_TEXT(major, minor, patch) HOLDEM_VERSION_TEXT_(major, minor, patch)
#define HOLDEM_VERSION_STRING \
    HOLDEM_VERSION_TEXT(HOLDEM_VERSION_MAJOR, HOLDEM_VERSION_MINOR, HOLDEM_VERSION_PATCH)
