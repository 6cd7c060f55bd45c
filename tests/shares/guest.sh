#!/bin/sh
# One computer of the file-server test, started as its first process: the file server
# (role=server) or a classroom computer (role=client, n=1 or 2). It talks with the test
# through files in /work, a folder of the machine it runs on; what it says goes to
# /work/log.<computer>. For each share (nfs3, nfs4, smb) in turn:
#   server:  serves it; on go-SHARE restarts its server part while the pupils write; on
#            collect-SHARE copies the class folder to /work/SHARE/ and says collected-SHARE
#   client:  mounts it, says ready-SHARE-clientN, on go-SHARE starts four pupils' writers
#            (client 1 a fifth, killed with -9 mid-way), and says done-SHARE-clientN
PATH=/usr/sbin:/usr/bin:/sbin:/bin
export PATH LANG=C.UTF-8
me=$role$n
exec >>"/work/log.$me" 2>&1
say() { echo "$(date +%T) $me: $*"; }
# hostfs keeps what it once saw missing: a folder's listing is read afresh.
there() { ls /work | grep -qx "$1"; }
await() { while ! there "$1"; do sleep 0.2; done; }
# No init system here to power off through: the kernel is told itself.
stop() { say "$*"; sync; echo o >/proc/sysrq-trigger; sleep 60; }

for folder in /tmp /run /var/lib/nfs /var/lib/samba /var/cache/samba /var/log /srv /mnt; do
  mount -t tmpfs tmp "$folder"
done
mount -t hostfs -o /usr/lib/uml/modules none /lib/modules
mount -r -t hostfs -o / none /host
mkdir -p /run/lock /var/lib/samba/private /var/log/samba /run/samba
hostname "$me"
ip link set lo up
address=10.26.0.$([ "$role" = server ] && echo 1 || echo 1$n)
ip addr add "$address/24" dev eth0
ip link set eth0 up
shares=$(cat /work/shares)
# The NFSv3 lock manager's status monitor, on the server and each client alike.
mkdir -p /var/lib/nfs/sm /var/lib/nfs/sm.bak /var/lib/nfs/v4recovery
chown statd /var/lib/nfs/sm /var/lib/nfs/sm.bak
touch /var/lib/nfs/etab /var/lib/nfs/rmtab
rpcbind -w
rpc.statd --no-notify || say "rpc.statd did not start"

serve() {
  modprobe nfsd
  mount -t nfsd nfsd /proc/fs/nfsd
  # A server just started holds back new locks for its grace period; ten seconds, the
  # least, keeps the test short.
  echo 10 >/proc/fs/nfsd/nfsv4leasetime
  echo 10 >/proc/fs/nfsd/nfsv4gracetime
  # Each share a file system of its own, as an export of its own is.
  for share in $shares; do
    mkdir -p "/srv/class/$share"
    mount -t tmpfs "$share" "/srv/class/$share"
    chgrp class "/srv/class/$share"
    chmod 2775 "/srv/class/$share"
  done
  exportfs -ra
  rpc.mountd
  rpc.nfsd 8
  for kid in kid1 kid2; do printf 'pupil\npupil\n' | smbpasswd -a -s "$kid"; done
  smbd -D
  say "serving: $(exportfs -v | tr '\n' ' ')"
  touch /work/serving
  for share in $shares; do
    await "go-$share"
    # The server restarted while the pupils write.
    sleep 6
    case $share in
      smb) kill "$(cat /run/samba/smbd.pid)"; sleep 3; smbd -D ;;
      *) rpc.nfsd 0; sleep 3; rpc.nfsd 8 ;;
    esac
    say "restarted for $share"
    await "collect-$share"
    mkdir -p "/work/$share"
    cp -a "/srv/class/$share/." "/work/$share/"
    ls -ln "/srv/class/$share"
    touch "/work/collected-$share"
  done
  await finished
  stop "server done"
}

worker() {
  uid=$1
  shift
  exec setpriv --reuid="$uid" --regid=2601 --clear-groups \
    /host/lib/x86_64-linux-gnu/ld-linux-x86-64.so.2 \
    --library-path /host/lib/x86_64-linux-gnu:/host/usr/lib/x86_64-linux-gnu \
    "/host$(cat /work/append_worker)" "$@"
}

use() {
  await serving
  modprobe nfs
  modprobe cifs
  uid=$((2600 + n))
  for share in $shares; do
    mkdir -p "/mnt/$share"
    case $share in
      nfs3) mount -t nfs -o vers=3 10.26.0.1:/srv/class/nfs3 /mnt/nfs3 ;;
      nfs4) mount -t nfs -o vers=4.2 10.26.0.1:/class/nfs4 /mnt/nfs4 ;;
      # The client's defaults, but for the login and whose the files look here.
      smb) mount -t cifs -o "username=kid$n,password=pupil,uid=$uid,gid=2601" \
             //10.26.0.1/class /mnt/smb ;;
    esac || stop "could not mount $share"
    say "mounted: $(grep " /mnt/$share " /proc/mounts)"
    touch "/work/ready-$share-client$n"
    await "go-$share"
    mkdir -p "/work/out-$share"
    pids=
    for writer in 1 2 3 4; do
      worker "$uid" runs "/mnt/$share" "$n$writer" "$(cat /work/runs)" \
        >"/work/out-$share/$n$writer" 2>"/work/out-$share/$n$writer.err" &
      pids="$pids $!"
    done
    if [ "$n" = 1 ]; then
      worker "$uid" runs "/mnt/$share" 15 100000 >"/work/out-$share/15" 2>"/work/out-$share/15.err" &
      killed=$!
      # Killed while it writes: once it has said a few lines, a minute at most.
      for wait in $(seq 600); do
        [ "$(wc -l <"/work/out-$share/15")" -ge 3 ] && break
        sleep 0.1
      done
      kill -9 "$killed"
    fi
    for pid in $pids; do wait "$pid"; done
    say "$share written"
    touch "/work/done-$share-client$n"
  done
  await finished
  stop "client done"
}

if [ "$role" = server ]; then serve; else use; fi
