/*
 * Asks the phrasebooks in the order they were added, under one mutex. They are held by pointer, so
 * each must be removed before it is destroyed. The lock is held during translate(), which
 * therefore must not call back into these functions.
 */
#include "platform/runtime/language.h"

#include <mutex>
#include <vector>

namespace stock {
namespace {

struct Shelf {
    std::mutex mutex;
    std::vector<const Phrasebook*> books;
};

Shelf& shelf() {
    static Shelf one;
    return one;
}

}  // namespace

void addPhrasebook(const Phrasebook& phrasebook) {
    std::lock_guard lock(shelf().mutex);
    shelf().books.push_back(&phrasebook);
}

void removePhrasebook(const Phrasebook& phrasebook) {
    std::lock_guard lock(shelf().mutex);
    std::erase(shelf().books, &phrasebook);
}

std::string translated(std::string_view text) {
    std::lock_guard lock(shelf().mutex);
    for (const Phrasebook* book : shelf().books)
        if (std::string translation = book->translate(text); translation != text) return translation;
    return std::string(text);
}

}  // namespace stock
