# Runs a script under Debian's 32-bit Wine on this machine, by one of two
# routes, picked at run time:
#   chroot  the kernel runs i386 code: a Debian 12 chroot with i386 added to
#           its own package architectures, so the host's stay as they are;
#   vm      it does not: a whole Debian 12 amd64 system under QEMU's software
#           emulation, whose kernel does.
# LUMARET_WINE32_ROUTE=chroot|vm forces one. The systems are made once and
# kept under $LUMARET_BUILD_DIR/wine32. Sourced by tests/windows/wine32.sh
# and bench/wine_load.sh after tests/e2e/xsession.bash (for fail, workdir).

wine32_dir=$LUMARET_BUILD_DIR/wine32

# Sets route and route_reason.
pick_route() {
    local probe=$wine32_dir/kernel_runs_i386 machine
    mkdir -p "$wine32_dir"
    command -v i686-linux-gnu-gcc >/dev/null || fail "i686-linux-gnu-gcc is missing (scripts/install-deps.sh test)"
    i686-linux-gnu-gcc -static -O2 -o "$probe" "$LUMARET_SOURCE_DIR/tests/windows/kernel_runs_i386.c" \
        || fail "building the static i386 program that tests the kernel failed"
    if machine=$("$probe" 2>"$workdir/kernel_runs_i386.err"); then
        if [ "$machine" = x86_64 ]; then
            route=chroot
            route_reason="this kernel runs i386 code"
        else
            route=vm
            route_reason="an emulator ran the i386 program, reporting $machine, not this kernel"
        fi
    else
        route=vm
        route_reason="this kernel does not run i386 code ($(tail -n 1 "$workdir/kernel_runs_i386.err" | sed 's/.*: //'))"
    fi
    if [ -n "${LUMARET_WINE32_ROUTE:-}" ]; then
        case $LUMARET_WINE32_ROUTE in
            chroot | vm) ;;
            *) fail "LUMARET_WINE32_ROUTE is '$LUMARET_WINE32_ROUTE', not chroot or vm" ;;
        esac
        route_reason="forced by LUMARET_WINE32_ROUTE, although $route_reason"
        route=$LUMARET_WINE32_ROUTE
    fi
    if [ "$route" = vm ]; then
        command -v qemu-system-x86_64 >/dev/null ||
            fail "neither route can run here: $route_reason, and qemu-system-x86_64 is missing (scripts/install-deps.sh test)"
    fi
}

# Cross-builds LUMARET.exe and lumaret-probe.exe into win_build: for 32-bit
# Windows into the build directory that windows.build_and_check uses too,
# or, given x86_64, for 64-bit Windows (bench/wine_load.sh's native route).
build_windows_programs() {
    local arch=${1:-i686}
    win_build=$LUMARET_BUILD_DIR/win
    [ "$arch" = i686 ] || win_build=$LUMARET_BUILD_DIR/win-$arch
    cmake -S "$LUMARET_SOURCE_DIR" -B "$win_build" \
        -DCMAKE_TOOLCHAIN_FILE="$LUMARET_SOURCE_DIR/cmake/mingw-w64-$arch.cmake" >"$workdir/configure.log" 2>&1 \
        || { cat "$workdir/configure.log" >&2; fail "configuring the $arch Windows build failed"; }
    cmake --build "$win_build" --parallel >"$workdir/build.log" 2>&1 \
        || { cat "$workdir/build.log" >&2; fail "building the $arch Windows programs failed"; }
}

# Makes (or reuses) the route's Debian 12 system; a test and a benchmark
# started together wait for one to make it.
prepare_system() {
    flock "$wine32_dir/system-$route.lock" \
        bash "$LUMARET_SOURCE_DIR/tests/windows/wine32_system.sh" "$route" "$wine32_dir/system-$route" ||
        fail "the Debian 12 system for the $route route could not be made"
}

# Copies into a payload directory, in the tree's layout, what every run
# inside the system needs: the shared X session helpers and the Windows
# programs just built. The caller adds what else its script needs.
start_payload() {
    local payload=$1
    mkdir -p "$payload/tests/e2e" "$payload/tests/windows" "$payload/probe" "$payload/assets" "$payload/out"
    cp "$LUMARET_SOURCE_DIR/tests/e2e/xsession.bash" "$payload/tests/e2e/"
    cp "$LUMARET_SOURCE_DIR/assets/background.jpg" "$payload/assets/"
    cp "$win_build/LUMARET.exe" "$payload/"
    cp "$win_build/probe/lumaret-probe.exe" "$payload/probe/"
}

# Runs a script of the payload (a path relative to it) inside the system,
# printing its output; returns its status. What it leaves in payload/out
# comes back to payload/out.
run_in_system() {
    local payload=$1 script=$2
    local system=$wine32_dir/system-$route
    {
        printf 'export %q\n' PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
            LUMARET_SOURCE_DIR=/payload LUMARET_BUILD_DIR=/payload
        # Where the run's own output starts on the virtual machine's console.
        [ "$route" = chroot ] || echo 'echo lumaret-run-start'
        printf 'cd /payload && exec /bin/bash %q\n' "$script"
    } >"$payload/run"
    if [ "$route" = chroot ]; then
        # Own mount and process namespaces: nothing stays mounted, and the
        # processes inside (wineserver among them) are only the run's.
        unshare --mount --pid --fork --propagation private /bin/bash -euo pipefail -c '
            root=$1 payload=$2
            mount -t proc proc "$root/proc"
            mount --rbind /dev "$root/dev"
            mount -t tmpfs tmpfs "$root/tmp"
            mkdir -p "$root/payload"
            mount --bind "$payload" "$root/payload"
            exec chroot "$root" /usr/bin/env -i /bin/bash /payload/run
        ' run "$system/root" "$payload"
        return
    fi

    # The programs go in on a disk image of their own: code that Wine maps
    # from a shared folder (9p) reads as zeros. The system's image is used as
    # a snapshot and stays unchanged.
    local image=$workdir/payload.img cpus status
    mkfs.ext4 -q -F -d "$payload" "$image" "$(($(du -sm "$payload" | cut -f1) + 256))M" >/dev/null 2>&1 ||
        fail "could not pack the programs into a disk image"
    cpus=$(nproc)
    ((cpus <= 4)) || cpus=4
    # SMAP off: QEMU 7.2 mishandles a user-mode iretq that Wine executes, and
    # the guest kernel oopses. No /dev/kvm: where there is one, it is nested
    # virtualisation that does not boot a stock kernel.
    timeout 1800 qemu-system-x86_64 -accel tcg,thread=multi -cpu max,-smap -smp "$cpus" -m 4096 \
        -nographic -no-reboot -nic none \
        -kernel "$system/vmlinuz" -initrd "$system/initrd.img" \
        -append "console=ttyS0 root=/dev/vda rw init=/sbin/lumaret-init panic=-1 quiet" \
        -drive "file=$system/root.img,format=raw,if=virtio,snapshot=on" \
        -drive "file=$image,format=raw,if=virtio" </dev/null 2>"$workdir/qemu.err" | tr -d '\r' >"$workdir/console.log"
    sed -n '/lumaret-run-start$/,/^lumaret-vm-status /{/lumaret-run-start$/d; /^lumaret-vm-status /d; p}' "$workdir/console.log"
    status=$(sed -n 's/^lumaret-vm-status \([0-9]*\)$/\1/p' "$workdir/console.log")
    if [ -z "$status" ]; then
        cat "$workdir/qemu.err" >&2
        tail -n 40 "$workdir/console.log" >&2
        fail "the virtual machine stopped without finishing the run"
    fi
    rm -rf "$payload/out"
    debugfs -R "rdump /out $payload" "$image" >/dev/null 2>&1 || true
    return "$status"
}
