/* hello: a host that links libquillbox.so and calls a few of its exports.
 * The library starts before main, so QUILLBOX_PREFIX must already be set in
 * the environment (see README.md). */
#include <quillbox.h>

#include <stdio.h>

int main(void)
{
    QBSETSTRINGVAR("greeting", "Hello, world");
    const char* greeting = QBGETSTRINGVAR("greeting");
    printf("greeting = %s\n", greeting);
    printf("count of o = %d\n", QBSTRINGCOUNT(greeting, "o"));
    return 0;
}
