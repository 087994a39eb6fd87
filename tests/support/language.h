#pragma once

#include "src/frame/module.h"

namespace stock {

/// While it lives, the module's and the host's windows open in Indonesian.
class InIndonesian {
public:
    InIndonesian() {
        setHostLanguage(Language::Indonesian);
        MRVSKTRANSLATOR();
    }
    InIndonesian(const InIndonesian&) = delete;
    InIndonesian& operator=(const InIndonesian&) = delete;
    ~InIndonesian() {
        moduleTranslator().INIT();
        setHostLanguage(Language::English);
    }
};

}  // namespace stock
