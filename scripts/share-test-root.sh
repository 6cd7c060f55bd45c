#!/bin/sh
# Makes the root file system the file-server test's virtual computers boot from: Debian
# with the kernel NFS server, Samba and the NFS and SMB clients, from Debian's package
# registry. Downloaded once into FOLDER and kept; set up again whenever this script changes.
#   share-test-root.sh FOLDER
set -eu
folder=${1:?usage: share-test-root.sh FOLDER}
made=$folder/.made-$(sha256sum <"$0" | cut -c1-16)
[ -e "$made" ] && exit 0
[ "$(id -u)" = 0 ] || { echo "share-test-root.sh: needs root (debootstrap)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "share-test-root.sh: debootstrap is missing: run scripts/install-deps.sh" >&2; exit 1; }
# The download, kept apart: the set-up below may change without it.
if [ ! -e "$folder/.bootstrapped" ]; then
  rm -rf "$folder"
  mkdir -p "$folder"
  debootstrap --variant=minbase \
    --include=kmod,iproute2,nfs-kernel-server,nfs-common,rpcbind,samba,cifs-utils,procps,util-linux \
    bookworm "$folder" http://deb.debian.org/debian
  touch "$folder/.bootstrapped"
fi
# The pupils' user on every computer; the same numbers everywhere, as a school's directory
# would give them.
chroot "$folder" sh -c 'getent group class >/dev/null || groupadd -g 2601 class'
for kid in 1 2; do
  chroot "$folder" sh -c "id kid$kid >/dev/null 2>&1 || useradd -u 260$kid -g class -M -d /nonexistent kid$kid"
done
# The class folder's shares, as the README sets them up for a school.
cat >"$folder/etc/exports" <<'EXPORTS'
/srv 10.26.0.0/24(ro,fsid=0,no_subtree_check)
/srv/class/nfs3 10.26.0.0/24(rw,sync,no_subtree_check,fsid=3)
/srv/class/nfs4 10.26.0.0/24(rw,sync,no_subtree_check,fsid=4)
EXPORTS
sed -i '/^\[class\]/,$d' "$folder/etc/samba/smb.conf"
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
rm -f "$folder"/.made-*
touch "$made"
