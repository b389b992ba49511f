/* Built with i686-linux-gnu-gcc -static: if the kernel runs i386 code, this
 * starts and prints the machine the kernel reports. A 64-bit kernel reports
 * x86_64 to its 32-bit programs too; a user-mode emulator that runs the
 * program in the kernel's place reports the machine it emulates. */
#include <stdio.h>
#include <sys/utsname.h>

int main(void)
{
    struct utsname name;
    if (uname(&name) != 0)
        return 1;
    puts(name.machine);
    return 0;
}
