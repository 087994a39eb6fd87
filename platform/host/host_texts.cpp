/*
 * Holds the host's English texts with their Indonesian wording in one constant table, and gives
 * the rest of the program that table as a single translator group. The table itself is local to
 * this file, so other code reaches the pairs only through the group.
 */
#include "platform/host/host_texts.h"

namespace stock {
namespace {

// English stands on the left and Indonesian on the right. Whole texts are paired, not words, so
// "Access" and "Access Rights" each need a row of their own, and each English text has just one
// row. An ampersand marks the letter that works as the access key, and the key can differ between
// the languages: "&No" answers to N, "&Tidak" to T. Texts shown together need different letters in
// both columns. The array takes its length from its rows, so a new pair needs no count changed.
constexpr TextPair pairs[] = {
    // Boxes and their buttons.
    {"&Yes", "&Ya"},
    {"&No", "&Tidak"},
    {"Warning", "Peringatan"},
    {"Information", "Informasi"},
    {"Error", "Kesalahan"},
    {"File Error", "Kesalahan Data"},
    {"Confirm Delete", "Konfirmasi Hapus"},
    {"Are you sure you want to delete the highlighted record?", "Yakin akan menghapus data yang disorot?"},
    {"Update Cancelled", "Perubahan Dibatalkan"},
    {"Are you sure you want to cancel?", "Yakin akan membatalkan?"},
    {"View Record", "Lihat Data"},

    // Access rights.
    {"Access Restricted", "Akses Dibatasi"},
    {"You have no access to this window.", "Anda tidak berhak membuka jendela ini."},
    {"Only a supervisor may change access rights.", "Hanya supervisor yang boleh mengubah hak akses."},
    {"You cannot take away your own access to this window.",
     "Anda tidak dapat mencabut akses Anda sendiri ke jendela ini."},
    {"Access Rights", "Hak Akses"},
    {"Window:", "Jendela:"},
    {"Allowed", "Diizinkan"},
    {"&All", "&Semua"},
    {"&None", "&Kosongkan"},
    {"Access", "Akses"},
    {"Insert", "Tambah"},
    {"Change", "Ubah"},
    {"Post/Unpost", "Posting/Batal Posting"},
    {"Price", "Harga"},
    {"Preview", "Pratinjau"},
    {"Print2", "Cetak 2"},
    {"Print3", "Cetak 3"},
    {"Print4", "Cetak 4"},
    {"Print5", "Cetak 5"},
    {"PrintTax", "Cetak Faktur Pajak"},
    {"RestrictChangeNo", "Larang Ubah Nomor"},
    {"ExtraField", "Isian Tambahan"},
    {"ExtField1", "Isian 1"},
    {"ExtField2", "Isian 2"},
    {"ExtField3", "Isian 3"},
    {"ExtField4", "Isian 4"},
    {"ExtField5", "Isian 5"},
    {"ExtField6", "Isian 6"},
    {"Immediate", "Langsung Sahkan"},
    {"ChangeTrDate", "Ubah Tanggal"},
    {"TrTime", "Jam"},
    {"Calculation", "Perhitungan"},
    {"Remarks", "Catatan"},
    {"Insert Remarks", "Tambah Catatan"},
    {"Change Remarks", "Ubah Catatan"},
    {"Delete Remarks", "Hapus Catatan"},
    {"Additional Remarks", "Catatan Tambahan"},
    {"ChgPrice", "Ubah Harga"},
    {"UnitID", "Kode Satuan"},
    {"Insert Lot", "Tambah Lot"},
    {"Change Lot", "Ubah Lot"},
    {"Delete Lot", "Hapus Lot"},
    {"Decription", "Keterangan"},
    {"ShowAll", "Tampilkan Semua"},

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

// With constinit the group must be built at compile time, so it is ready before any constructor of
// a global runs, and an initializer that needs run-time work does not compile. The header's extern
// declaration has to be seen first: a const at namespace scope is otherwise local to its file, and
// users of the group would not link.
constinit const TRANSLATORGROUP indonesianHostTexts = pairs;

}  // namespace stock
