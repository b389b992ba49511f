"""Reads LUMARET.exe with an independent PE reader and checks the figures
the shell relies on: the kind of executable, its imports, its time stamp and
every resource, byte for byte where the content is fixed.

Usage: check_resources.py LUMARET.exe assets/lumaret.ico
"""
import struct
import sys
import unittest

import pefile

RT_ICON = 3
RT_GROUP_ICON = 14
RT_VERSION = 16
LANG_NEUTRAL = 0
LANG_EN_US = 1033
UTF16_CODE_PAGE = 1200

# DLLs that every Windows installation carries; nothing of gcc's or the
# C++ runtime may be needed beside the program.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "ole32.dll", "oleaut32.dll", "msvcrt.dll", "winmm.dll"}

EXPECTED_STRINGS = [
    ("CompanyName", None),  # the maker's name: any non-empty text
    ("ProductName", "LUMARET"),
    ("FileVersion", "1.00"),
    ("ProductVersion", "1.00"),
    ("InternalName", "LUMARET"),
    ("OriginalFilename", "LUMARET.exe"),
]

EXE_PATH = ""
ICO_PATH = ""


def read_ico(path):
    """The directory entries and image bytes of an .ico file."""
    with open(path, "rb") as file:
        data = file.read()
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    assert (reserved, kind) == (0, 1), "not an icon file"
    entries = []
    for index in range(count):
        width, height, colours, zero, planes, bits, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * index)
        entries.append({
            "width": width, "height": height, "colours": colours, "reserved": zero,
            "planes": planes, "bits": bits, "size": size, "image": data[offset:offset + size],
        })
    return entries


def resources(pe):
    """Every resource as (type, name, language) -> (data, code page)."""
    found = {}
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        for name in kind.directory.entries:
            for language in name.directory.entries:
                entry = language.data.struct
                data = pe.get_data(entry.OffsetToData, entry.Size)
                found[(kind.id, name.id, language.id)] = (data, entry.CodePage)
    return found


def read_block(data, offset):
    """One node of a version record: (length, value length, type, key, value offset, children offset, end)."""
    length, value_length, kind = struct.unpack_from("<HHH", data, offset)
    at = offset + 6
    key = ""
    while True:
        char = struct.unpack_from("<H", data, at)[0]
        at += 2
        if char == 0:
            break
        key += chr(char)
    at = (at + 3) & ~3
    return length, value_length, kind, key, at, offset + length


def children(data, start, end):
    offset = (start + 3) & ~3
    while offset < end:
        node = read_block(data, offset)
        yield offset, node
        offset = (node[5] + 3) & ~3


class ExecutableTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pe = pefile.PE(EXE_PATH)
        cls.resources = resources(cls.pe)
        cls.icon = read_ico(ICO_PATH)

    def test_is_a_32_bit_gui_program(self):
        self.assertEqual(self.pe.FILE_HEADER.Machine, pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_I386"])
        self.assertEqual(self.pe.OPTIONAL_HEADER.Magic, pefile.OPTIONAL_HEADER_MAGIC_PE)
        self.assertEqual(self.pe.OPTIONAL_HEADER.Subsystem, pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"])

    def test_imports_only_system_dlls(self):
        imported = {entry.dll.decode().lower() for entry in self.pe.DIRECTORY_ENTRY_IMPORT}
        self.assertTrue(imported, "no imports at all")
        self.assertLessEqual(imported, SYSTEM_DLLS)

    def test_carries_no_link_time(self):
        self.assertEqual(self.pe.FILE_HEADER.TimeDateStamp, 0)
        self.assertEqual(self.pe.DIRECTORY_ENTRY_RESOURCE.struct.TimeDateStamp, 0)

    def test_resource_directory(self):
        expected = {
            (RT_ICON, 30001, LANG_NEUTRAL): 744,
            (RT_ICON, 30002, LANG_NEUTRAL): 296,
            (RT_GROUP_ICON, 1, LANG_NEUTRAL): 36,
            (RT_VERSION, 1, LANG_EN_US): 544,
        }
        self.assertEqual(set(self.resources), set(expected), "no manifest, string table or other resource")
        for key, size in expected.items():
            data, code_page = self.resources[key]
            with self.subTest(resource=key):
                self.assertEqual(len(data), size)
                self.assertEqual(code_page, UTF16_CODE_PAGE)

    def test_icon_images_are_the_window_icon(self):
        self.assertEqual(len(self.icon), 2)
        for name, image in zip((30001, 30002), self.icon):
            with self.subTest(image=name):
                self.assertEqual(self.resources[(RT_ICON, name, LANG_NEUTRAL)][0], image["image"])

    def test_icon_group(self):
        data = self.resources[(RT_GROUP_ICON, 1, LANG_NEUTRAL)][0]
        self.assertEqual(struct.unpack_from("<HHH", data, 0), (0, 1, 2))
        expected = [(32, 32, 16, 0, 1, 4, 744, 30001), (16, 16, 16, 0, 1, 4, 296, 30002)]
        for index, want in enumerate(expected):
            with self.subTest(entry=index + 1):
                self.assertEqual(struct.unpack_from("<BBBBHHIH", data, 6 + 14 * index), want)
        self.assertEqual(data[34:], b"\0\0", "padding to a whole 32-bit word")

    def test_version_fixed_part(self):
        data = self.resources[(RT_VERSION, 1, LANG_EN_US)][0]
        length, value_length, kind, key, value_at, _ = read_block(data, 0)
        self.assertEqual((length, value_length, kind, key), (544, 52, 0, "VS_VERSION_INFO"))
        fields = struct.unpack_from("<13I", data, value_at)
        self.assertEqual(fields, (
            0xFEEF04BD, 0x00010000,
            0x00010000, 0x00000000,  # file version 1.0.0.0
            0x00010000, 0x00000000,  # product version 1.0.0.0
            0, 0,                    # flags mask, flags
            4, 1, 0,                 # 32-bit Windows, application, no subtype
            0, 0,                    # no file date
        ))

    def test_version_blocks(self):
        data = self.resources[(RT_VERSION, 1, LANG_EN_US)][0]
        root = read_block(data, 0)
        blocks = list(children(data, root[4] + root[1], root[5]))
        self.assertEqual([node[3] for _, node in blocks], ["VarFileInfo", "StringFileInfo"])

        _, var_file_info = blocks[0]
        variables = list(children(data, var_file_info[4], var_file_info[5]))
        self.assertEqual([node[3] for _, node in variables], ["Translation"])
        translation = variables[0][1]
        self.assertEqual(translation[1], 4)
        self.assertEqual(struct.unpack_from("<HH", data, translation[4]), (0x0409, 1200))

        _, string_file_info = blocks[1]
        tables = list(children(data, string_file_info[4], string_file_info[5]))
        self.assertEqual([node[3] for _, node in tables], ["040904B0"])
        strings = []
        for _, node in children(data, tables[0][1][4], tables[0][1][5]):
            self.assertEqual(node[2], 1, "a text value")
            raw = data[node[4]:node[4] + 2 * node[1]]
            strings.append((node[3], raw.decode("utf-16-le").rstrip("\0")))
        self.assertEqual([key for key, _ in strings], [key for key, _ in EXPECTED_STRINGS])
        for (key, value), (_, want) in zip(strings, EXPECTED_STRINGS):
            with self.subTest(key=key):
                if want is None:
                    self.assertTrue(value.strip())
                else:
                    self.assertEqual(value, want)

    def test_version_as_pefile_reads_it(self):
        fixed = self.pe.VS_FIXEDFILEINFO[0]
        self.assertEqual((fixed.FileVersionMS, fixed.FileVersionLS), (0x00010000, 0))
        self.assertEqual((fixed.ProductVersionMS, fixed.ProductVersionLS), (0x00010000, 0))
        tables = [entry for info in self.pe.FileInfo for entry in info if hasattr(entry, "StringTable")]
        self.assertEqual(len(tables), 1)
        values = {key.decode(): value.decode() for key, value in tables[0].StringTable[0].entries.items()}
        self.assertEqual(set(values), {key for key, _ in EXPECTED_STRINGS})
        self.assertEqual(values["ProductName"], "LUMARET")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    EXE_PATH, ICO_PATH = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
