# Sourced: the CPU time a process has used, from /proc/PID/stat. The second field, the
# process's name in parentheses, may itself hold spaces and ')': the fields are counted from
# the last ') ' on.
#   cpu_ticks PID   its utime + stime (fields 14 and 15), in clock ticks: getconf CLK_TCK a
#                   second. Fails when the process is gone.
cpu_ticks() {
    local stat fields
    stat=$(<"/proc/$1/stat") || return 1
    read -ra fields <<<"${stat##*) }"
    echo $((fields[11] + fields[12]))
}
