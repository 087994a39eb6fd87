#include "platform/host/host_texts.h"

namespace stock {
namespace {

constexpr TextPair pairs[] = {
    // Boxes and their buttons.
    {"&Yes", "&Ya"},
    {"&No", "&Tidak"},
    {"Yes", "Ya"},
    {"No", "Tidak"},
    {"Cancel", "Batal"},
    {"Close", "Tutup"},
    {"Warning", "Peringatan"},
    {"Information", "Informasi"},
    {"Error", "Kesalahan"},
    {"File Error", "Kesalahan Data"},
    {"Confirm Delete", "Konfirmasi Hapus"},

    // Entries that cannot be read.
    {"This is not a valid date.", "Tanggal ini tidak sah."},
    {"This is not a valid time.", "Jam ini tidak sah."},
    {"This is not a valid number.", "Angka ini tidak sah."},
    {"Use a point for decimals, not a comma.", "Gunakan titik untuk desimal, bukan koma."},
    {"The number cannot be negative.", "Angka tidak boleh negatif."},
    {"The number has too many decimal places.", "Angka di belakang titik terlalu banyak."},
    {"The number is too large.", "Angka terlalu besar."},
    {"The text is too long.", "Teks terlalu panjang."},
    {"The text has a character that cannot be stored.", "Teks memuat karakter yang tidak dapat disimpan."},
};

}  // namespace

constinit const TRANSLATORGROUP indonesianHostTexts = pairs;

}  // namespace stock
