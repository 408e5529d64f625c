#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""What Explorer and Windows read of lampe.exe and lampe.com, read back with
python3-pefile: the icon in every size (256 stored as PNG), the version
details, the manifest's settings, and which is the windowed program and which
the console's twin.

    tests/windows_resources_test.py VERSION lampe.exe lampe.com
"""
import struct
import sys
import xml.etree.ElementTree as ET

import pefile

ICON, GROUP_ICON, VERSION, MANIFEST = 3, 14, 16, 24
GUI, CONSOLE = 2, 3
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"


def resources(pe, kind):
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entry.id == kind:
            for name in entry.directory.entries:
                for language in name.directory.entries:
                    data = language.data.struct
                    yield name.id, pe.get_data(data.OffsetToData, data.Size)


def icon_sizes(pe):
    """The group's images as (width, height, is PNG), 0 in the header meaning 256."""
    images = dict(resources(pe, ICON))
    (_, group), = list(resources(pe, GROUP_ICON))
    _, _, count = struct.unpack_from("<HHH", group, 0)
    sizes = []
    for i in range(count):
        width, height, _, _, _, _, _, image_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
        sizes.append((width or 256, height or 256, images[image_id][:8] == b"\x89PNG\r\n\x1a\n"))
    return sorted(sizes)


def check(path, version, subsystem, file_name):
    pe = pefile.PE(path)
    problems = []
    if pe.OPTIONAL_HEADER.Subsystem != subsystem:
        problems.append(f"subsystem {pe.OPTIONAL_HEADER.Subsystem}, not {subsystem}")
    sizes = icon_sizes(pe)
    want = [(s, s, s == 256) for s in (16, 32, 48, 64, 128, 256)]
    if sizes != want:
        problems.append(f"icon images {sizes}, not {want}")
    strings = {}
    for info in pe.FileInfo[0]:
        if info.Key == b"StringFileInfo":
            for table in info.StringTable:
                strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
    expected = {"FileVersion": version, "ProductVersion": version, "ProductName": "lampe",
                "CompanyName": "the lampe developers", "OriginalFilename": file_name}
    for key, value in expected.items():
        if strings.get(key) != value:
            problems.append(f"{key} {strings.get(key)!r}, not {value!r}")
    if "2026 the lampe developers" not in strings.get("LegalCopyright", ""):
        problems.append(f"LegalCopyright {strings.get('LegalCopyright')!r}")
    if not strings.get("FileDescription", "").startswith("lampe"):
        problems.append(f"FileDescription {strings.get('FileDescription')!r}")
    fixed = pe.VS_FIXEDFILEINFO[0]
    numbers = [fixed.FileVersionMS >> 16, fixed.FileVersionMS & 0xFFFF, fixed.FileVersionLS >> 16]
    if numbers != [int(n) for n in version.split(".")]:
        problems.append(f"fixed file version {numbers}")
    (_, manifest), = list(resources(pe, MANIFEST))
    root = ET.fromstring(manifest)
    texts = {element.tag.split("}")[1]: (element.text or "").strip() for element in root.iter()}
    settings = {"dpiAwareness": "PerMonitorV2", "activeCodePage": "UTF-8", "longPathAware": "true"}
    for key, value in settings.items():
        if texts.get(key) != value:
            problems.append(f"manifest {key} {texts.get(key)!r}, not {value!r}")
    systems = [element.get("Id") for element in root.iter() if element.tag.endswith("supportedOS")]
    if systems != [WINDOWS_10_AND_11]:
        problems.append(f"manifest supportedOS {systems}")
    return [f"{path}: {problem}" for problem in problems]


def main(version, exe, com):
    problems = check(exe, version, GUI, "lampe.exe") + check(com, version, CONSOLE, "lampe.com")
    for problem in problems:
        print(problem)
    if problems:
        sys.exit(1)
    print(f"lampe.exe (windowed) and lampe.com (console) {version}: icon 16 to 256, version details, manifest")


if __name__ == "__main__":
    main(*sys.argv[1:])
