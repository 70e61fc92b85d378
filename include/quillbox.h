/* quillbox.h: the exports of libquillbox.so, with their ordinals.
 * Generated from src/quillbox/frame/exports.tab by tools/exportgen; do not edit.
 * Strings are NUL-terminated and read only; a null pointer reads as empty.
 * String results point into the library's storage and stay valid until the
 * next call that changes the same text or variable. */
#ifndef QUILLBOX_H
#define QUILLBOX_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

int16_t WEP(int16_t parameter); /* @1 */
const char* SCANFORMETHODS(const char* file_name, const char* catalogue, const char* object_name, int16_t whole_catalogue); /* @2 */
const char* GETTYPEMETHOD(void); /* @3 */
int32_t QBGETLONGVAR(const char* name); /* @4 */
int16_t QBGETINTVAR(const char* name); /* @5 */
const char* QBGETSTRINGVAR(const char* name); /* @6 */
void QBSETLONGVAR(const char* name, int32_t value); /* @7 */
void QBSETINTVAR(const char* name, int16_t value); /* @8 */
void QBSETSTRINGVAR(const char* name, const char* value); /* @9 */
int16_t QBTABLELOOKUP(uint16_t host_window, const char* title, const char* initial_page, const char* columns, const char* key_field); /* @10 */
int16_t TABLELOOKUPLISTDLG(uint16_t dialog, uint16_t message, uint16_t wparam, intptr_t lparam); /* @11 */
void QBSETTABLELOOKUPFONT(const char* face, int16_t size, int16_t bold); /* @12 */
int16_t QBCOPYTOCLIPBOARD(uint16_t owner, const char* text); /* @13 */
int16_t QBAPPEND(const char* target, const char* source, const char* header); /* @14 */
void QBSETDIRECTORIES(const char* private_dir, const char* working_dir, const char* third_dir, const char* fourth_dir, const char* config_file); /* @15 */
const char* QBPRIVDIR(void); /* @16 */
int16_t QBENABLEWINDOW(uint16_t window); /* @17 */
void QBDISABLEWINDOW(uint16_t window); /* @18 */
int16_t QBDEBUG(int16_t flag); /* @19 */
void QBFREELIBRARY(int16_t handle); /* @20 */
int16_t QBLOADLIBRARY(const char* name, int16_t* handle); /* @21 */
const char* GETTWOCOLUMNLIST(uint16_t parent, const char* title, const char* lines, const char* initial, const char* headings); /* @22 */
int16_t GETTWOCOLUMNLISTDLG(uint16_t dialog, uint16_t message, uint16_t wparam, intptr_t lparam); /* @23 */
const char* QBGETCHECKBOXES(uint16_t parent, const char* title, const char* properties); /* @24 */
int16_t GETPROPDIALOG(uint16_t dialog, uint16_t message, uint16_t wparam, intptr_t lparam); /* @25 */
int16_t QBCOMOPEN(const char* port, int16_t baud_rate, int16_t data_bits, int16_t stop_bits, int16_t parity, int16_t in_queue, int16_t out_queue); /* @26 */
int16_t QBCOMCLOSE(void); /* @27 */
const char* QBCOMREAD(void); /* @28 */
int16_t QBCOMWRITE(const char* text); /* @29 */
const char* COMMDLG_CHOOSEFONT(uint16_t owner, int32_t unused, const char* face, int16_t* bold, int16_t* italic, int16_t* underline, int16_t* strike_out, int16_t* point_size, int32_t* colour); /* @30 */
const char* COMMDLG_CHOOSECOLOR(uint16_t owner, int32_t unused, int32_t* colour, const char* custom_colours); /* @31 */
const char* COMMDLG_GETOPENFILENAME(uint16_t owner, const char* title, const char* filter, const char* initial_path); /* @32 */
const char* QBSTRINGSTRIP(const char* text, const char* chars, int16_t mode); /* @33 */
const char* QBSTRINGSEARCHR(const char* text, const char* search, int16_t* position); /* @34 */
const char* QBSTRINGSEARCH(const char* text, const char* search, int16_t* position); /* @35 */
const char* QBSTRINGREMOVE(const char* text, int16_t position, int16_t count); /* @36 */
const char* QBSTRINGINSERT(const char* text, const char* insertion, int16_t position); /* @37 */
const char* QBSTRINGREPLACE(const char* text, const char* search, int16_t position, const char* replacement); /* @38 */
const char* QBSTRINGREPLACEALL(const char* text, const char* search, const char* replacement); /* @39 */
int16_t QBSTRINGCOUNT(const char* text, const char* search); /* @40 */
int16_t QBSTRINGGETCOUNT(void); /* @41 */
void QBSTRINGSETCASESENSITIVE(int16_t flag); /* @42 */
void QBSTRINGSETREGX(void); /* @43 */
int16_t QBTEXTEOF(int16_t handle); /* @44 */
const char* QBTEXTREADLINE(int16_t handle); /* @45 */
int16_t QBTEXTOPEN(const char* path); /* @46 */
void QBTEXTCLOSE(int16_t handle); /* @47 */
int16_t SHOWMSGINFO(uint16_t owner, const char* caption, const char* message, const char* template_name); /* @48 */
int16_t SHOWABOUTDIALOG(uint16_t dialog, uint16_t message, uint16_t wparam, intptr_t lparam); /* @49 */
void QBSET3D(void); /* @50 */
int16_t LIBMAIN(uint16_t instance, uint16_t data_segment, uint16_t heap_size, const char* command_line); /* @51 */
const char* QBGETOPENFILENAMESW(uint16_t parent, const char* start_path, const char* initial_selection, const char* filters); /* @52 */
const char* QBGETOPENFILENAMEW(uint16_t parent, const char* start_path, const char* initial_selection, const char* filters); /* @53 */
const char* QBGETOPENFILENAME(uint16_t parent, const char* start_path, const char* initial_selection, const char* filters); /* @54 */
const char* QBGETOPENFILENAMES(uint16_t parent, const char* start_path, const char* initial_selection, const char* filters); /* @55 */
int16_t QBUSEFOLDERS(int16_t flag); /* @56 */
const char* QBGETOPENFILENAME_GETPATH(void); /* @57 */
const char* QBGETOPENFILENAME_GETALIAS(void); /* @58 */
const char* QBGETOPENFILENAME_GETFILTERNAME(void); /* @59 */
int16_t QBGETOPENFILENAME_GETFILTER(void); /* @60 */
void QBGETOPENFILENAME_SETFILTER(int16_t index); /* @61 */
void QBGETOPENFILENAME_SETTITLE(const char* title); /* @62 */
void QBSETHELPFILE(const char* name); /* @63 */
const char* GETMULTSELECTIONLIST(uint16_t parent, const char* title, const char* available, const char* selected, int16_t* cancelled); /* @64 */
int16_t GETMULTSELLIST(uint16_t dialog, uint16_t message, uint16_t wparam, intptr_t lparam); /* @65 */
void QBUSEWIDELIST(void); /* @66 */
int16_t QBSETLISTSORTTYPE(int16_t type); /* @67 */
void SETDIALOGPOS(int16_t x, int16_t y); /* @68 */
const char* QBLOGIN(uint16_t parent, const char* caption, const char* pairs); /* @69 */
int16_t LOGINDIALOG(uint16_t dialog, uint16_t message, uint16_t wparam, intptr_t lparam); /* @70 */
const char* GETSTRINGFROMLIST(uint16_t parent, const char* title, const char* items, const char* initial); /* @71 */
int16_t GETSTRINGFROMLISTDIALOG(uint16_t dialog, uint16_t message, uint16_t wparam, intptr_t lparam); /* @72 */
const char* GETPASSWORD(uint16_t parent, const char* title, const char* initial, int16_t* cancelled); /* @73 */
const char* GETLINES(uint16_t parent, const char* title, const char* initial, int16_t wrap, int16_t* cancelled); /* @74 */
const char* GETNUMBER(uint16_t parent, const char* title, double initial, double lowest, double highest, int16_t use_initial); /* @75 */
int16_t GETINT(uint16_t parent, const char* title, int32_t* value, int32_t lowest, int32_t highest, int16_t use_initial); /* @76 */
const char* GETSTRING(uint16_t parent, const char* title, const char* initial, int16_t* cancelled); /* @77 */
int16_t GETSTRINGDIALOG(uint16_t dialog, uint16_t message, uint16_t wparam, intptr_t lparam); /* @78 */
const char* GETCOMMUNICATIONINFO(uint16_t parent, const char* caption, int16_t* baud_rate, int16_t* data_bits, int16_t* stop_bits, int16_t* parity, const char* connector); /* @79 */
int16_t SHOWCOMMUNCATIONINFO(uint16_t dialog, uint16_t message, uint16_t wparam, intptr_t lparam); /* @80 */
const char* QBSEARCHFOR(uint16_t parent, const char* fields, const char* options, const char* value, const char* field); /* @81 */
int16_t GETSEARCHINFO(uint16_t dialog, uint16_t message, uint16_t wparam, intptr_t lparam); /* @82 */

#ifdef __cplusplus
}
#endif

#endif
