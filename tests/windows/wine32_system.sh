#!/bin/bash
# Makes the Debian 12 system in which the 32-bit Windows programs run under
# Debian's own 32-bit Wine, once, and keeps it for later runs.
# Usage: tests/windows/wine32_system.sh chroot|vm DIR
#   chroot  DIR/root, a directory to chroot into on a kernel that runs i386
#           code. The host's package architectures stay as they are: i386 is
#           added inside the chroot only.
#   vm      DIR/root.img (ext4), DIR/vmlinuz and DIR/initrd.img, a whole amd64
#           system for qemu-system-x86_64, whose kernel runs i386 code where
#           the host's does not.
# DIR/stamp records what the system was made from; a system made from
# something else is made again. Needs root (debootstrap and chroot).
# Environment: LUMARET_DEBIAN_MIRROR (default http://deb.debian.org/debian).
set -euo pipefail

kind=$1
dir=$2
mirror=${LUMARET_DEBIAN_MIRROR:-http://deb.debian.org/debian}

# What the checks and the benchmark use: Wine and its fonts, an X server with
# a window manager, the tools that look at the window, and the libraries of
# the Linux card, which the benchmark runs beside the Windows program.
packages=(
    wine wine32:i386 fonts-liberation
    xvfb openbox xdotool x11-utils imagemagick
    libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libxdamage1 procps
)
case $kind in
    chroot) ;;
    # The init that runs the checks and powers off is written below; nothing
    # else of a booting system is needed.
    vm) packages+=(linux-image-amd64) ;;
    *) echo "usage: $0 chroot|vm DIR" >&2; exit 2 ;;
esac

stamp="bookworm $mirror ${packages[*]} $(sha256sum "$0" | cut -d' ' -f1)"
if [ "$(cat "$dir/stamp" 2>/dev/null)" = "$stamp" ]; then
    exit 0
fi
[ "$(id -u)" -eq 0 ] || { echo "making the Debian 12 system for 32-bit Wine needs root (debootstrap, chroot)" >&2; exit 1; }
for tool in debootstrap mkfs.ext4; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh test)" >&2; exit 1; }
done

rm -rf "$dir"
mkdir -p "$dir"
root=$dir/root
echo "wine32_system: making a Debian 12 $kind system in $dir (a few minutes, once)" >&2
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$dir/debootstrap.log" 2>&1 ||
    { tail -n 30 "$dir/debootstrap.log" >&2; echo "debootstrap failed" >&2; exit 1; }

if [ "$kind" = vm ]; then
    # The initrd needs only what mounts the root file system from a virtio
    # disk: made with these, it takes seconds where "most" takes minutes.
    mkdir -p "$root/etc/initramfs-tools/conf.d"
    echo MODULES=list >"$root/etc/initramfs-tools/conf.d/lumaret"
    mkdir -p "$root/usr/share/initramfs-tools/modules.d"
    printf '%s\n' virtio_pci virtio_blk ext4 crc32c_generic >"$root/usr/share/initramfs-tools/modules.d/lumaret"
fi
# The system is thrown away rather than repaired after a crash: dpkg need
# not sync every file it writes.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/unsafe-io"
# In a mount namespace of its own, so that nothing stays mounted on the host.
unshare --mount --propagation private /bin/bash -euo pipefail -c '
    root=$1
    shift
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs tmpfs "$root/tmp"
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive /bin/bash -euo pipefail -c "
        dpkg --add-architecture i386
        apt-get update -q
        apt-get install -y -q --no-install-recommends $*
        apt-get clean
        rm -rf /var/lib/apt/lists/*
    "
' install "$root" "${packages[@]}" >"$dir/install.log" 2>&1 ||
    { tail -n 30 "$dir/install.log" >&2; echo "installing Wine and the tools in the $kind system failed" >&2; exit 1; }

if [ "$kind" = vm ]; then
    # The guest's init: mounts what Wine and X need, runs the run script from
    # the second disk with its output on the serial console, and powers off.
    cat >"$root/sbin/lumaret-init" <<'EOF'
#!/bin/bash
export PATH=/usr/sbin:/usr/bin:/sbin:/bin
# The initrd has moved /proc, /sys and /dev here already.
mountpoint -q /proc || mount -t proc proc /proc
mountpoint -q /sys || mount -t sysfs sysfs /sys
mountpoint -q /dev || mount -t devtmpfs devtmpfs /dev
mkdir -p /dev/pts /dev/shm
mount -t devpts devpts /dev/pts
mount -t tmpfs tmpfs /dev/shm
mount -t tmpfs tmpfs /tmp
mount -t tmpfs tmpfs /run
mkdir -p /payload
status=97
if mount /dev/vdb /payload; then
    cd /payload
    status=0
    /bin/bash /payload/run >/dev/ttyS0 2>&1 </dev/null || status=$?
    cd /
    umount /payload
fi
echo "lumaret-vm-status $status" >/dev/ttyS0
sync
echo o >/proc/sysrq-trigger
sleep 60
EOF
    chmod 755 "$root/sbin/lumaret-init"
    cp "$(ls "$root"/boot/vmlinuz-* | head -1)" "$dir/vmlinuz"
    cp "$(ls "$root"/boot/initrd.img-* | head -1)" "$dir/initrd.img"
    # Room for the Wine prefix and the logs on top of the system.
    size=$(($(du -sm "$root" | cut -f1) + 1024))
    mkfs.ext4 -q -F -L lumaret -d "$root" "$dir/root.img" "${size}M" >"$dir/mkfs.log" 2>&1 ||
        { cat "$dir/mkfs.log" >&2; echo "mkfs.ext4 failed" >&2; exit 1; }
    rm -rf "$root"
fi
echo "$stamp" >"$dir/stamp"
