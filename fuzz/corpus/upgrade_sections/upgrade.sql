1.0.0.1
/* The upgrade script of the program's databases. */
/* v.0.9.0.1 : release 0.9.0 to 1.0.0 */
create table A (X integer);
/* v.1.0.0.1 : release 1.0.0 to 1.0.1 */
create generator B_GEN;
create table B (ID integer primary key, NAME varchar(16));
insert into B select 1, 'one' from RDB$DATABASE where not exists (select 1 from B where ID = 1);
set term ^ ;
execute block as begin end^
set term ; ^
/* v.1.0.1.1 : release 1.0.1 to 1.0.2 */
update B set NAME = 'two';