"""The generated Python module, loaded from the build tree: text exports,
out-parameters, the encoding, exports the library lacks, and a scripted
dialog through the quillbox command."""
import ctypes
import os
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest

import quillbox

PREFIX = tempfile.mkdtemp(prefix="quillbox-python-")


def setUpModule():
    # The environment is left without QUILLBOX_LIBRARY on purpose: the module
    # must find libquillbox.so from its own location.
    os.environ.pop("QUILLBOX_LIBRARY", None)
    quillbox.load(prefix=PREFIX)


def tearDownModule():
    shutil.rmtree(PREFIX, ignore_errors=True)


def built_names_of_table(path):
    names = []
    with open(path) as table:
        for line in table:
            fields = line.split()
            if fields and not fields[0].startswith("#") and fields[4] == "yes":
                names.append(fields[1])
    return names


class Loading(unittest.TestCase):
    def test_prefix_is_set_before_the_library_starts(self):
        self.assertEqual(os.environ["QUILLBOX_PREFIX"], PREFIX)
        self.assertTrue(os.listdir(PREFIX), "the library did not set up the prefix it was given")

    def test_library_is_found_beside_the_module(self):
        package = os.path.dirname(os.path.abspath(quillbox.__file__))
        expected = os.path.normpath(os.path.join(package, "..", "..", "..", "libquillbox.so"))
        self.assertEqual(quillbox._library_path, expected)

    def test_loading_another_library_is_refused(self):
        self.assertIs(quillbox.load(), quillbox.load(quillbox._library_path))
        with self.assertRaises(quillbox.QuillboxError):
            quillbox.load("/nonexistent/libquillbox.so")
        # The prefix is read once, while the library loads: another is refused.
        self.assertIs(quillbox.load(prefix=PREFIX), quillbox.load())
        with self.assertRaisesRegex(quillbox.QuillboxError, "already loaded with the prefix"):
            quillbox.load(prefix=PREFIX + "-other")

    def test_available_exports_are_the_built_rows_of_the_table(self):
        table = os.environ.get("QUILLBOX_EXPORT_TABLE")
        if not table:
            self.skipTest("QUILLBOX_EXPORT_TABLE not set")
        self.assertEqual(quillbox.available(), built_names_of_table(table))

    def test_an_export_the_library_lacks_raises_a_clear_error(self):
        # A shared object without the exports stands for an older library:
        # the module still imports and loads, and each call names what is missing.
        other = os.path.join(os.path.dirname(quillbox._library_path), "libctl3dv2.so")
        probe = textwrap.dedent("""\
            import sys, quillbox
            quillbox.load(prefix=sys.argv[1])
            print(len(quillbox.available()))
            try:
                quillbox.QBSTRINGCOUNT("a", "a")
            except quillbox.QuillboxError as error:
                print(error)
            """)
        environment = dict(os.environ, QUILLBOX_LIBRARY=other)
        result = subprocess.run([sys.executable, "-c", probe, PREFIX], env=environment,
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, "0\nQBSTRINGCOUNT is not built in %s\n" % other)


class TextExports(unittest.TestCase):
    def test_counts_and_replacements(self):
        cases = [
            (quillbox.QBSTRINGCOUNT, ("banana", "an"), 2),
            (quillbox.QBSTRINGCOUNT, ("banana", "x"), 0),
            (quillbox.QBSTRINGCOUNT, ("", "a"), 0),
            (quillbox.QBSTRINGREPLACEALL, ("banana", "an", "AN"), "bANANa"),
            (quillbox.QBSTRINGREPLACEALL, ("banana", "a", ""), "bnn"),
            (quillbox.QBSTRINGREPLACEALL, (None, "a", "b"), ""),
            (quillbox.QBSTRINGINSERT, ("held", "llo wor", 3), "hello world"),
        ]
        for function, arguments, expected in cases:
            with self.subTest(function=function.__name__, arguments=arguments):
                self.assertEqual(function(*arguments), expected)

    def test_out_parameter_holds_what_the_export_wrote(self):
        position = ctypes.c_int16(1)
        self.assertEqual(quillbox.QBSTRINGSEARCH("abcb", "b", position), "Y")
        self.assertEqual(position.value, 2)
        self.assertEqual(quillbox.QBSTRINGSEARCH("abcb", "b", position), "Y")
        self.assertEqual(position.value, 2)

    def test_variables_keep_8_bit_text_and_bytes(self):
        quillbox.QBSETSTRINGVAR("city", "Zürich – Genève")
        self.assertEqual(quillbox.QBGETSTRINGVAR("city"), "Zürich – Genève")
        quillbox.QBSETSTRINGVAR(b"raw", b"\xe9t\xe9")
        self.assertEqual(quillbox.QBGETSTRINGVAR("raw"), "été")
        quillbox.QBSETLONGVAR("big", 100000)
        self.assertEqual(quillbox.QBGETLONGVAR("big"), 100000)

    def test_text_outside_the_code_page_is_refused_before_the_call(self):
        quillbox.QBSETSTRINGVAR("name", "before")
        for text, named in (("\u4e2d", "U+4E2D"), ("ok \u65e5\u672c", "U+65E5 '\u65e5' (position 3)")):
            with self.assertRaises(quillbox.QuillboxTextError) as refused:
                quillbox.QBSETSTRINGVAR("name", text)
            self.assertIn(named, str(refused.exception))
            self.assertIsInstance(refused.exception, UnicodeEncodeError)
        self.assertEqual(quillbox.QBGETSTRINGVAR("name"), "before")

    def test_every_code_page_character_round_trips(self):
        # The euro sign and the other characters of 0x80-0x9F, and the five
        # undefined bytes as the C1 controls of the same value.
        quillbox.QBSETSTRINGVAR(b"all", bytes(range(1, 256)))
        text = quillbox.QBGETSTRINGVAR("all")
        self.assertEqual(len(text), 255)
        self.assertEqual(text[0x7E:0x81], "\x7f\u20ac\x81")  # bytes 0x7F, 0x80, 0x81
        quillbox.QBSETSTRINGVAR("again", text)
        self.assertEqual(quillbox.QBGETSTRINGVAR("again"), text)
        quillbox.QBSETSTRINGVAR("price", "5 \u20ac")
        self.assertEqual(quillbox.QBGETSTRINGVAR("price"), "5 \u20ac")


class ScriptedDialog(unittest.TestCase):
    # Dialogs need the host's window classes, a message loop and the robot
    # that drives them; the quillbox command has all three, so the module runs
    # a script through it rather than rebuilding a host over ctypes.
    def run_script(self, text):
        with tempfile.TemporaryDirectory(prefix="quillbox-dialog-") as folder:
            script = os.path.join(folder, "dialog.qbs")
            with open(script, "w") as out:
                out.write(textwrap.dedent(text))
            return quillbox.run_script(script, prefix=folder)

    def test_entry_dialog_answers_what_was_typed(self):
        result = self.run_script("""\
            GETSTRING host "Your name" "Ann" &cancelled
            > keys "{END}e Smith"
            > click "OK"
            expect result "Anne Smith"
            expect &cancelled 0
            """)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn('"Anne Smith"', result.stdout)

    def test_failed_expectation_is_reported(self):
        result = self.run_script("""\
            GETSTRING host "Your name" "Ann" &cancelled
            > click "Cancel"
            expect result "Ann"
            """)
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main(verbosity=2)
