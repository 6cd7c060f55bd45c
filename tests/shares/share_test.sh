#!/bin/bash
# A class folder on a file server, three ways: NFSv3 with its lock manager, NFSv4.2, and
# SMB 3.1.1 with the client's default options. A server and two classroom computers, each
# a User-Mode Linux kernel, on tap devices bridged inside a network namespace made here
# and removed after: nothing leaves this machine. On each share two computers with four
# pupils each record RUNS runs at once through the game's own append code, one more
# writer is killed with -9 mid-way, and the server is restarted while they write; then
# every line is checked, and tallyroo-report --csv must read them all.
#   share_test.sh APPEND_WORKER TALLYROO_REPORT ROOT_FOLDER [RUNS [SHARES]]
# SHARES, "nfs3 nfs4 smb" unless given, names the shares tried.
# Needs root (the namespace, the devices, debootstrap); skipped, saying so, without it.
set -euo pipefail
worker=$(realpath "$1")
report=$(realpath "$2")
root_folder=$3
runs=${4:-300}
shares=${5:-nfs3 nfs4 smb}
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)

if [ "$(id -u)" != 0 ]; then
  echo "share test: needs root to make a network namespace and tap devices; skipped"
  exit 77
fi
for program in linux.uml debootstrap ip; do
  command -v "$program" >/dev/null ||
    { echo "share test: $program is missing: run scripts/install-deps.sh" >&2; exit 1; }
done
"$source_dir/scripts/share-test-root.sh" "$root_folder"

work=$(mktemp -d /tmp/tallyroo-shares.XXXXXX)
namespace=tallyroo-shares-$$
guests=()
finish() {
  touch "$work/finished"
  local pid
  for pid in "${guests[@]}"; do
    # Each computer powers itself off once told. A computer is a group of processes, one
    # for each of its own, led by the first: whatever of it is left is ended.
    timeout 20 tail --pid="$pid" -f /dev/null || true
    kill -9 -- "-$pid" 2>/dev/null || true
  done
  ip netns delete "$namespace" 2>/dev/null || true
  if [ "${keep:-}" != yes ]; then rm -rf "$work"; fi
}
trap finish EXIT
# Ended by a signal (ctest at its time limit), the computers are still taken down.
trap "exit 1" TERM INT HUP
fail() {
  echo "share test: $*" >&2
  for log in "$work"/log.*; do echo "--- $log"; tail -n 30 "$log"; done >&2
  keep=yes
  echo "share test: its files are kept in $work" >&2
  exit 1
}

ip netns add "$namespace"
ip -n "$namespace" link add bridge0 type bridge
for tap in tap0 tap1 tap2; do
  ip -n "$namespace" tuntap add "$tap" mode tap
  ip -n "$namespace" link set "$tap" master bridge0
  ip -n "$namespace" link set "$tap" up
done
ip -n "$namespace" link set bridge0 up

cp "$here/guest.sh" "$work/guest.sh"
echo "$worker" >"$work/append_worker"
echo "$runs" >"$work/runs"
echo "$shares" >"$work/shares"
computer() { # ROLE N TAP
  setsid ip netns exec "$namespace" linux.uml umid="$namespace-$1$2" mem=384M \
    root=/dev/root rootfstype=hostfs rootflags="$root_folder" ro \
    init=/sbin/share-test-init "work=$work" "role=$1" "n=$2" \
    "eth0=tuntap,$3" con=null con0=null,fd:1 </dev/null >"$work/console.$1$2" 2>&1 &
  guests+=($!)
}
computer server "" tap0
computer client 1 tap1
computer client 2 tap2

# Waits for the file $1 in the test's folder, at most $2 seconds.
await() {
  local waited=0
  until [ -e "$work/$1" ]; do
    sleep 1
    waited=$((waited + 1))
    [ "$waited" -le "$2" ] || fail "no $1 after $2 s"
  done
}

spoilt=()
for share in $shares; do
  await "ready-$share-client1" 180
  await "ready-$share-client2" 60
  started=$SECONDS
  touch "$work/go-$share"
  await "done-$share-client1" 600
  await "done-$share-client2" 600
  touch "$work/collect-$share"
  await "collected-$share" 60
  echo "share test: $share written in $((SECONDS - started)) s"
  python3 "$here/check_share.py" "$work/$share" "$work/out-$share" "$runs" "$report" ||
    spoilt+=("$share")
done
[ ${#spoilt[@]} = 0 ] || fail "lines lost or spoilt on ${spoilt[*]}"
echo "share test: every line whole on every share"
