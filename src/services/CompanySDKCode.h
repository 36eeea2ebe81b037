#pragma once

// The codes the maker assigns to each edition for its native SDK. Filled once
// per run, on first use, for the language type of that moment; a language type
// outside 0..4 leaves every number 0.
class CompanySDKCode {
public:
    // Statistics function ids of each protocol.
    static int IDForProtocol59();
    static int IDForProtocol101();
    static int IDForProtocol103();
    static int IDForProtocol105();

    // Forgets the codes so the next use fills them for the current edition (tests).
    static void Reset();
};
