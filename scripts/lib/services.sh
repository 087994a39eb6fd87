# A PostgreSQL cluster and an X server of the calling script's own, which end when it does. Source build.sh first.

cluster=
screen=

# The server refuses to run as root.
in_cluster() {
    local program
    program=$(printf '%s\n' /usr/lib/postgresql/*/bin/"$1" | sort -V | tail -n 1)
    shift
    if ((EUID == 0)); then
        (cd "$cluster" && runuser -u postgres -- "$program" "$@")
    else
        "$program" "$@"
    fi
}

# start_postgres [SERVER OPTION...]  exports STOCK_TEST_POSTGRES. The server has no port, and its socket lies in a
# folder that no other user can enter.
start_postgres() {
    cluster=$(mktemp -d /tmp/stock-postgres.XXXXXX)
    ((EUID != 0)) || chown postgres "$cluster"
    in_cluster initdb -D "$cluster/data" -U postgres --auth=trust --locale=C --encoding=UTF8 --no-sync >/dev/null
    in_cluster pg_ctl start -D "$cluster/data" -l "$cluster/log" --silent --wait \
        -o "-c listen_addresses= -k $cluster -c max_connections=300 $*" || fail "$(cat "$cluster/log")"
    export STOCK_TEST_POSTGRES="postgresql://postgres@/postgres?host=$cluster"
}

# Exports DISPLAY. The server picks a free number, and tells it once it is ready.
start_screen() {
    local number
    exec 3< <(exec Xvfb -displayfd 1 -screen 0 1366x768x24 -nolisten tcp -noreset 2>/dev/null)
    screen=$!
    read -r -t 30 number <&3 || fail "Xvfb did not start"
    export DISPLAY=:$number
    unset WAYLAND_DISPLAY
}

stop_services() {
    [[ -z $screen ]] || kill "$screen" || true
    [[ -n $cluster ]] || return 0
    [[ ! -f $cluster/data/postmaster.pid ]] || in_cluster pg_ctl stop -D "$cluster/data" --silent --mode=immediate
    rm -rf "$cluster"
}
trap stop_services EXIT
