#!/bin/sh
# Makes the root file system the file-server test's virtual computers boot from: Debian
# with the kernel NFS server, Samba and the NFS and SMB clients, from Debian's package
# registry. Made once into FOLDER and kept; a folder left half made is made again.
#   share-test-root.sh FOLDER
set -eu
folder=${1:?usage: share-test-root.sh FOLDER}
[ -e "$folder/.made" ] && exit 0
[ "$(id -u)" = 0 ] || { echo "share-test-root.sh: needs root (debootstrap)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "share-test-root.sh: debootstrap is missing: run scripts/install-deps.sh" >&2; exit 1; }
rm -rf "$folder"
mkdir -p "$folder"
debootstrap --variant=minbase \
  --include=kmod,iproute2,nfs-kernel-server,nfs-common,rpcbind,samba,cifs-utils,procps,util-linux \
  bookworm "$folder" http://deb.debian.org/debian
# The pupils' user on every computer; the same numbers everywhere, as a school's directory
# would give them.
chroot "$folder" groupadd -g 2601 class
chroot "$folder" useradd -u 2601 -g class -M -d /nonexistent kid1
chroot "$folder" useradd -u 2602 -g class -M -d /nonexistent kid2
# The class folder's shares, as the README sets them up for a school.
cat >"$folder/etc/exports" <<'EXPORTS'
/srv/class/nfs3 10.26.0.0/24(rw,sync,no_subtree_check,fsid=3)
/srv/class/nfs4 10.26.0.0/24(rw,sync,no_subtree_check,fsid=4)
EXPORTS
cat >>"$folder/etc/samba/smb.conf" <<'SAMBA'

[class]
   path = /srv/class/smb
   read only = no
   create mask = 0664
   force create mode = 0660
   inherit permissions = yes
SAMBA
# What every computer starts: its own script, from the test's folder on this machine.
cat >"$folder/sbin/share-test-init" <<'INIT'
#!/bin/sh
mount -t proc proc /proc
mount -t sysfs sys /sys
mount -t hostfs -o "$work" none /work
exec /bin/sh /work/guest.sh
INIT
chmod 755 "$folder/sbin/share-test-init"
mkdir -p "$folder/work" "$folder/host" "$folder/lib/modules"
touch "$folder/.made"
